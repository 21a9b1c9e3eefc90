#!/usr/bin/env python3
"""Writes app_<code>.ts (id-based Qt translations) into the folder given as the first argument
(the build runs it) from tools/content/texts/<code>.tsv, one line per text: KEY <TAB> text.

Named parameters are written {name} in the texts; a line break is written \\n.
The English table is the reference: every other language must have the same keys.

A text that counts something has one form per plural form of its language, separated by "|"
(English: "{amount} word|{amount} words"); it becomes a Qt numerus message, and the
language's plural rule (PLURAL_FORMS, as lrelease applies it) picks the form for a count.
"""
import os, sys
from xml.sax.saxutils import escape

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
SRC = os.path.join(ROOT, 'tools', 'content', 'texts')

# The app's language codes that Qt knows by another name.
QT_LANGUAGE = {'cz': 'cs', 'cn': 'zh_CN', 'no': 'nb', 'iw': 'he'}
# Plural forms per language in Qt's order (lrelease's rules for the language of the .ts file).
PLURAL_FORMS = {
    'ar': 6, 'be': 3, 'cz': 3, 'pl': 3, 'ro': 3, 'ru': 3, 'sk': 3, 'uk': 3,
    'cn': 1, 'fa': 1, 'hu': 1, 'id': 1, 'ja': 1, 'ko': 1, 'ms': 1, 'th': 1, 'tr': 1, 'vi': 1,
}
SEPARATOR = '|'


def plural_forms(code):
    return PLURAL_FORMS.get(code, 2)


def read(path):
    texts = {}
    for n, line in enumerate(open(path, encoding='utf-8'), 1):
        line = line.rstrip('\n')
        if not line or line.startswith('#'):
            continue
        if '\t' not in line:
            sys.exit(f'{path}:{n}: no tab')
        key, text = line.split('\t', 1)
        texts[key] = text.replace('\\n', '\n')
    return texts


def counting_keys(english):
    return {k for k, v in english.items() if SEPARATOR in v}


def message(key, source, text, counting, code):
    if key not in counting:
        return (f'    <message id="{escape(key)}">\n'
                f'        <source>{escape(source)}</source>\n'
                f'        <translation>{escape(text)}</translation>\n'
                f'    </message>\n')
    forms = text.split(SEPARATOR)
    if len(forms) != plural_forms(code):
        sys.exit(f'build_texts: {code} {key}: {len(forms)} forms, the language has {plural_forms(code)}')
    body = ''.join(f'<numerusform>{escape(f)}</numerusform>' for f in forms)
    return (f'    <message id="{escape(key)}" numerus="yes">\n'
            f'        <source>{escape(source.split(SEPARATOR)[-1])}</source>\n'
            f'        <translation>{body}</translation>\n'
            f'    </message>\n')


def main():
    if len(sys.argv) != 2:
        sys.exit('usage: build_texts.py OUTPUT_DIR')
    out = sys.argv[1]
    english = read(os.path.join(SRC, 'en.tsv'))
    counting = counting_keys(english)
    os.makedirs(out, exist_ok=True)
    for name in sorted(os.listdir(SRC)):
        if not name.endswith('.tsv'):
            continue
        code = name[:-4]
        texts = read(os.path.join(SRC, name))
        missing = [k for k in english if k not in texts]
        if missing:
            print(f'build_texts: {code} lacks {len(missing)} keys, e.g. {missing[:3]}', file=sys.stderr)
        with open(os.path.join(out, f'app_{code}.ts'), 'w', encoding='utf-8') as f:
            f.write('<?xml version="1.0" encoding="utf-8"?>\n<!DOCTYPE TS>\n')
            f.write(f'<TS version="2.1" language="{QT_LANGUAGE.get(code, code)}">\n<context>\n    <name></name>\n')
            for key in english:
                # a language without the key shows the English text, in as many forms as it needs
                text = texts.get(key)
                if text is None:
                    text = english[key]
                    if key in counting:
                        text = SEPARATOR.join([english[key].split(SEPARATOR)[-1]] * plural_forms(code))
                f.write(message(key, english[key], text, counting, code))
            f.write('</context>\n</TS>\n')


if __name__ == '__main__':
    main()
