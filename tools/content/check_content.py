#!/usr/bin/env python3
"""Checks the built-in data: the vocabulary, the translation tables, the catalogue's word
lists and the interface texts. Exits non-zero with one line per problem."""
import json, os, re, sys, glob, collections

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
sys.path.insert(0, os.path.join(ROOT, 'tools', 'content'))
from catalogue_table import DICTIONARIES, FIXED_LISTS, POOLS, LANGUAGES
from build_texts import SEPARATOR, plural_forms

problems = []


def problem(msg):
    problems.append(msg)


def load(path):
    with open(path, encoding='utf-8') as f:
        return json.load(f)


def catalogue_lists():
    lists = []
    path = os.path.join(ROOT, 'catalogue', 'AppDictionaryWordIds.inc')
    for line in open(path, encoding='utf-8'):
        m = re.match(r'\s*\{([\d,\s]*)\},', line)
        if m:
            lists.append([int(x) for x in m.group(1).split(',') if x.strip()])
    return lists


def check_word(k, w):
    if w['i'] != k:
        problem(f'word {k} has id {w["i"]}')
    if w['lv'] not in ('A1', 'A2', 'B1', 'B2', 'C1', 'C2'):
        problem(f'word {k} has level {w["lv"]!r}')
    for field in ('alien', 'scr', 'exp1', 'exp2', 'mean'):
        if not w[field].strip():
            problem(f'word {k} has no {field}')
    for field in ('exp1', 'exp2'):
        if w['alien'] not in w[field]:
            problem(f'word {k} "{w["alien"]}": {field} does not contain it')
    if 'g' in w['scr']:
        problem(f'word {k} "{w["alien"]}": the transcription /{w["scr"]}/ has the letter g, IPA writes ɡ')


def main():
    vocab = load(os.path.join(ROOT, 'Resources', 'Vocabulary', 'en', 'en_vocabulary'))['list']
    n = len(vocab)
    if n < 3105:
        problem(f'the vocabulary holds {n} words, at least 3105 are needed')
    levels = collections.Counter()
    for k, w in enumerate(vocab):
        check_word(k, w)
        levels[w['lv']] += 1
    # The default shares hand out 7 A1, 2 A2 and 1 B1 word a day. A year of that (2,555 A1
    # words) is more than CEFR A1 holds, so the check asks for a hundred days of it; the other
    # presets lean on A2 to B2, which must hold a hundred days of their main share too.
    days = 100
    for level, per_day in (('A1', 7), ('A2', 2), ('B1', 1), ('B2', 1)):
        if levels[level] < days * per_day:
            problem(f'level {level} has {levels[level]} words, {days * per_day} needed')

    lists = catalogue_lists()
    if len(lists) != len(DICTIONARIES):
        problem(f'the catalogue has {len(lists)} lists, {len(DICTIONARIES)} expected')
    for (did, _, _, _, _, count), ids in zip(DICTIONARIES, lists):
        if len(ids) != count:
            problem(f'dictionary {did} holds {len(ids)} ids, {count} expected')
        for i in ids:
            if not 0 <= i < n:
                problem(f'dictionary {did} holds id {i}, outside the vocabulary')
        if did in FIXED_LISTS and ids != FIXED_LISTS[did]:
            problem(f'dictionary {did} differs from its given list')
    for level, pool in POOLS.items():
        for i in pool:
            if i < n and vocab[i]['lv'] != level:
                problem(f'placement pool {level}: word {i} "{vocab[i]["alien"]}" is {vocab[i]["lv"]}')

    check_pictures(vocab, load_pictures())

    pending = pending_languages()
    sentences_pending = pending_languages('pending_sentences.txt')
    for code in LANGUAGES:
        if code in pending:
            print(f'skipped: {code} is listed in pending_languages.txt (words not translated yet)')
            continue
        path = os.path.join(ROOT, 'Resources', 'Vocabulary', 'en', code)
        if not os.path.exists(path):
            problem(f'no translation table for {code}')
            continue
        table = load(path)
        if len(table['list']) != n:
            problem(f'{code}: {len(table["list"])} entries for {n} words')
        empty = sum(1 for t in table['list'] if not t['native'].strip())
        if empty:
            problem(f'{code}: {empty} words without a translation')
        if code in sentences_pending:
            print(f'skipped: {code} is listed in pending_sentences.txt (sentences not translated yet)')
        else:
            for field in ('exp1Native', 'exp2Native', 'meanNative'):
                missing = [k for k, t in enumerate(table['list']) if not t[field].strip()]
                if missing:
                    problem(f'{code}: {len(missing)} words without {field}, the first {missing[0]}')
        cats = {c['id'] for c in table['categoryList']}
        subs = {s['id'] for s in table['subtitleList']}
        if cats != {d[1] for d in DICTIONARIES} or subs != {d[2] for d in DICTIONARIES}:
            problem(f'{code}: category or dictionary names missing')

    check_texts()
    for p in problems[:200]:
        print(p)
    if len(problems) > 200:
        print(f'... and {len(problems) - 200} more')
    print(f'{0 if problems else 1} passed, {1 if problems else 0} failed')
    return 1 if problems else 0


ICON_SETS = ('game-icons', 'openmoji', 'material-symbols', 'healthicons')


def picture_problem(picture):
    """Why a picture value is malformed, or None."""
    if picture.startswith('swatch:'):
        return None if re.fullmatch(r'swatch:#[0-9A-Fa-f]{6}', picture) else 'a swatch is swatch:#RRGGBB'
    if ':' in picture:
        prefix, name = picture.split(':', 1)
        if prefix not in ICON_SETS:
            return f'unknown icon set "{prefix}"'
        return None if re.fullmatch(r'[a-z0-9]+(-[a-z0-9]+)*', name) else f'bad icon name "{name}"'
    if picture.isascii() or any(c.isspace() for c in picture):
        return 'not an emoji'
    return None


def load_pictures():
    rows = {}
    for line in open(os.path.join(ROOT, 'tools', 'content', 'pictures.tsv'), encoding='utf-8'):
        parts = line.rstrip('\n').split('\t')
        if parts[0].isdigit():
            rows[int(parts[0])] = parts[1] if len(parts) > 1 else ''
    return rows


def check_pictures(vocab, rows):
    # Every word has a picture of its own or is marked not drawable, and no two words share one.
    owner = {}
    drawn = collections.Counter()
    marked = collections.Counter()
    for w in vocab:
        k, picture = w['i'], rows.get(w['i'], '').strip()
        drawable = w.get('drawable', 1)
        if drawable not in (0, 1):
            problem(f'word {k} "{w["alien"]}": drawable is {drawable!r}, only 0 marks a word')
        if picture and drawable == 0:
            problem(f'word {k} "{w["alien"]}" has a picture of its own and the not-drawable mark')
        elif not picture and drawable != 0:
            problem(f'word {k} "{w["alien"]}" has neither a picture of its own nor the not-drawable mark')
        if not picture:
            marked[w['lv']] += 1
            continue
        drawn[w['lv']] += 1
        why = picture_problem(picture)
        if why:
            problem(f'word {k} "{w["alien"]}": picture {picture!r}: {why}')
        same = picture.replace('\ufe0f', '')
        if same in owner:
            problem(f'words {owner[same]} "{vocab[owner[same]]["alien"]}" and {k} "{w["alien"]}" share the picture {picture}')
        owner.setdefault(same, k)
    print('pictures of their own / not drawable: ' + ', '.join(
        f'{lv} {drawn[lv]}/{marked[lv]}' for lv in ('A1', 'A2', 'B1', 'B2', 'C1', 'C2')))


def pending_languages(name='pending_languages.txt'):
    path = os.path.join(ROOT, 'tools', 'content', name)
    if not os.path.exists(path):
        return set()
    return {l.split('#')[0].strip() for l in open(path, encoding='utf-8')} - {''}


def check_texts():
    texts_dir = os.path.join(ROOT, 'tools', 'content', 'texts')
    tables = {}
    for path in glob.glob(os.path.join(texts_dir, '*.tsv')):
        keys = {}
        for line in open(path, encoding='utf-8'):
            if '\t' in line and not line.startswith('#'):
                k, v = line.rstrip('\n').split('\t', 1)
                keys[k] = v
        tables[os.path.basename(path)[:-4]] = keys
    for code in ['en'] + LANGUAGES:
        if code not in tables and code not in pending_languages():
            problem(f'no interface texts for {code}')
    used = set()
    pattern = re.compile(r'''(?:qsTrId|text|Text|Tr)\(\s*["']([A-Z][A-Z0-9_]+)["']''')
    for folder in ('app', 'startup', 'lesson', 'hub', 'rewards', 'dictionaries', 'platform'):
        for path in glob.glob(os.path.join(ROOT, folder, '**', '*.*'), recursive=True):
            if path.endswith(('.qml', '.cpp', '.h')):
                used.update(pattern.findall(open(path, encoding='utf-8').read()))
    pending = pending_languages()
    for code, keys in tables.items():
        if code in pending:
            continue
        # A key ending in "_" is a prefix that the code completes: some key must start with it.
        missing = sorted(k for k in used - {'KEY'}
                         if (not k.endswith('_') and not keys.get(k, '').strip())
                         or (k.endswith('_') and not any(x.startswith(k) for x in keys)))
        if missing:
            problem(f'texts {code}: {len(missing)} keys missing, e.g. {missing[:5]}')
        english = tables.get('en', {})
        for k, v in keys.items():
            want = sorted(set(re.findall(r'\{(\w+)\}', english.get(k, ''))))
            got = sorted(set(re.findall(r'\{(\w+)\}', v)))
            if k in english and want != got:
                problem(f'texts {code}: {k} has parameters {got}, English has {want}')
            # a counting text has one form per plural form of the language
            if SEPARATOR in english.get(k, ''):
                forms = v.split(SEPARATOR)
                if len(forms) != plural_forms(code):
                    problem(f'texts {code}: {k} has {len(forms)} plural forms, the language has {plural_forms(code)}')
                elif any(not f.strip() for f in forms):
                    problem(f'texts {code}: {k} has an empty plural form')
            elif SEPARATOR in v and k in english:
                problem(f'texts {code}: {k} has plural forms, English has one text')


if __name__ == '__main__':
    sys.exit(main())
