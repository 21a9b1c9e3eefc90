#!/usr/bin/env python3
"""Writes app_<code>.ts (id-based Qt translations) into the folder given as the first argument
(the build runs it) from tools/content/texts/<code>.tsv, one line per text: KEY <TAB> text.

Named parameters are written {name} in the texts; a line break is written \\n.
The English table is the reference: every other language must have the same keys.
"""
import os, sys
from xml.sax.saxutils import escape

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
SRC = os.path.join(ROOT, 'tools', 'content', 'texts')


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


def main():
    if len(sys.argv) != 2:
        sys.exit('usage: build_texts.py OUTPUT_DIR')
    out = sys.argv[1]
    english = read(os.path.join(SRC, 'en.tsv'))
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
            f.write(f'<TS version="2.1" language="{code}">\n<context>\n    <name></name>\n')
            for key in english:
                text = texts.get(key, english[key])
                f.write(f'    <message id="{escape(key)}">\n'
                        f'        <source>{escape(english[key])}</source>\n'
                        f'        <translation>{escape(text)}</translation>\n'
                        f'    </message>\n')
            f.write('</context>\n</TS>\n')


if __name__ == '__main__':
    main()
