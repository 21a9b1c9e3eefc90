#!/usr/bin/env python3
"""Builds the built-in word tables and the catalogue's word lists from tools/content.

Inputs:
  src/*.jsonl              the English word entries by share (see README.md here)
  translations/<code>.words.tsv      word <TAB> native
  translations/<code>.sentences.tsv  word <TAB> exp1Native <TAB> exp2Native <TAB> meanNative
  translations/<code>.names.tsv      category|title <TAB> id <TAB> name
  word_pictures.tsv                  id <TAB> word <TAB> picture, or - for a word that cannot be drawn
Outputs:
  Resources/Vocabulary/en/en_vocabulary and one table per native language,
  catalogue/AppDictionaryWordIds.inc, tools/content/pictures.tsv, tools/content/ids.tsv.
Ids are given once and then kept in ids.tsv, so a rebuild never moves a word.
"""
import json, os, sys, glob, collections

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
HERE = os.path.join(ROOT, 'tools', 'content')
sys.path.insert(0, HERE)
from catalogue_table import DICTIONARIES, FIXED_LISTS, POOLS, THEMES, SHARE_THEMES, BLOCK_ORDER, LANGUAGES
import english_names

MIN_WORDS = 3105


def fail(msg):
    print('build_content: ' + msg, file=sys.stderr)
    sys.exit(1)


def read_shares():
    # One entry per word sense: the same spelling with the same Russian translation is one
    # word shared by several lists; with another translation it is another sense (orange the
    # colour, orange the fruit) and gets an entry of its own.
    entries = collections.OrderedDict()   # key -> entry (first occurrence wins)
    lists = collections.defaultdict(list)  # dict id -> keys in order
    extras = []                            # keys of words in no list
    share_of = {}
    for path in sorted(glob.glob(os.path.join(HERE, 'src', '*.jsonl'))):
        share = os.path.splitext(os.path.basename(path))[0]
        with open(path, encoding='utf-8') as f:
            for n, line in enumerate(f, 1):
                line = line.strip()
                if not line:
                    continue
                try:
                    e = json.loads(line)
                except json.JSONDecodeError as err:
                    fail(f'{path}:{n}: {err}')
                e['word'] = e['word'].strip()
                e['dict'] = int(e.get('dict') or 0)
                k = key_of(e['word'], e.get('ru', ''))
                if k not in entries:
                    entries[k] = e
                    share_of[k] = share
                if e['dict']:
                    lists[e['dict']].append(k)
                elif k not in extras:
                    extras.append(k)
    return entries, lists, extras, share_of


def key_of(word, ru):
    return word + '\t' + ru.strip().lower()


def load_ids():
    ids = {}
    path = os.path.join(HERE, 'ids.tsv')
    if os.path.exists(path):
        for line in open(path, encoding='utf-8'):
            i, w, ru = line.rstrip('\n').split('\t')
            ids[key_of(w, ru)] = int(i)
    return ids


def place_pool_levels(words, fixed, need, entries):
    # A fixed list position whose id is a placement-pool slot takes a word of the pool's level:
    # swap in one from a free position of the same list (one that is no pool slot and holds
    # a word that stands once in the list).
    once = lambda w: words.count(w) == 1
    for p, i in enumerate(fixed):
        level = need.get(i)
        if level is None or entries[words[p]]['lv'] == level:
            continue
        q = next((q for q, j in enumerate(fixed) if j not in need and once(words[q])
                  and entries[words[q]]['lv'] == level and once(words[p])), None)
        if q is None:
            fail(f'no {level} word in the fixed list for pool id {i}')
        words[p], words[q] = words[q], words[p]


def allocate(entries, lists, extras, ids):
    taken = {i: w for w, i in ids.items() if w in entries}
    ids = {w: i for i, w in taken.items()}

    def pin(word, i):
        if word in ids and ids[word] != i:
            fail(f'"{word}" is pinned to ids {ids[word]} and {i}')
        if i in taken and taken[i] != word:
            fail(f'id {i} is pinned to "{taken[i]}" and "{word}"')
        ids[word] = i
        taken[i] = word

    need = {}
    for level, pool in POOLS.items():
        for i in pool:
            need[i] = level

    for did, fixed in FIXED_LISTS.items():
        words = lists.get(did, [])
        if len(words) != len(fixed):
            fail(f'dictionary {did} has {len(words)} words, the fixed list {len(fixed)}')
        place_pool_levels(words, fixed, need, entries)
        for w, i in zip(words, fixed):
            pin(w, i)
    for i, level in need.items():
        if i in taken and entries[taken[i]]['lv'] != level:
            fail(f'pool id {i} must be {level}, "{taken[i]}" is {entries[taken[i]]["lv"]}')

    queue = []
    seen = set(ids)
    for did in BLOCK_ORDER + [d[0] for d in DICTIONARIES if d[0] not in BLOCK_ORDER]:
        for w in lists.get(did, []):
            if w not in seen:
                seen.add(w)
                queue.append(w)
    for w in extras:
        if w not in seen:
            seen.add(w)
            queue.append(w)

    total = max(len(entries), MIN_WORDS)
    if len(entries) < MIN_WORDS:
        print(f'build_content: warning: only {len(entries)} words, {MIN_WORDS} needed', file=sys.stderr)
    i = 0
    while queue:
        if i in taken:
            i += 1
            continue
        pick = 0
        if i in need:
            pick = next((k for k, w in enumerate(queue) if entries[w]['lv'] == need[i]), None)
            if pick is None:
                fail(f'no {need[i]} word left for pool id {i}')
        w = queue.pop(pick)
        ids[w] = i
        taken[i] = w
        i += 1
    return ids, taken


def read_tsv(path, cols):
    rows = {}
    if not os.path.exists(path):
        return rows
    for n, line in enumerate(open(path, encoding='utf-8'), 1):
        line = line.rstrip('\n')
        if not line or line.startswith('#'):
            continue
        parts = line.split('\t')
        if len(parts) < cols:
            parts += [''] * (cols - len(parts))
        rows[parts[0]] = parts[1:cols]
    return rows


def by_word(rows, order):
    # Translation rows are keyed by word id.
    out = {}
    for key, value in rows.items():
        if key.isdigit() and int(key) < len(order):
            out[order[int(key)]] = value
    return out


def write_translation_inputs(order, entries):
    build = os.path.join(HERE, 'build')
    os.makedirs(build, exist_ok=True)
    clean = lambda t: t.replace('\t', ' ').replace('\n', ' ')
    with open(os.path.join(build, 'for-translation.tsv'), 'w', encoding='utf-8') as f:
        for i, w in enumerate(order):
            e = entries[w]
            f.write('\t'.join([str(i), e['word'], e.get('article', ''), e['lv'], clean(e['mean']),
                               clean(e['exp1']), e.get('ru', '')]) + '\n')
    with open(os.path.join(build, 'for-sentences.tsv'), 'w', encoding='utf-8') as f:
        for i, w in enumerate(order):
            e = entries[w]
            f.write('\t'.join([str(i), e['word'], e.get('ru', ''), clean(e['exp1']), clean(e['exp2']),
                               clean(e['mean'])]) + '\n')
    seen = set()
    with open(os.path.join(build, 'names-for-translation.tsv'), 'w', encoding='utf-8') as f:
        for did, cat, tid, cname, title, _ in DICTIONARIES:
            if cat not in seen:
                seen.add(cat)
                f.write(f'category\t{cat}\t{english_names.CATEGORIES[cat]}\t{cname}\n')
        for did, cat, tid, cname, title, _ in DICTIONARIES:
            f.write(f'title\t{tid}\t{english_names.TITLES[tid]}\t{title}\n')


def read_pictures(order, entries):
    # One row per word id; the word column guards against a row meant for another word.
    path = os.path.join(HERE, 'word_pictures.tsv')
    pictures = {}
    for n, line in enumerate(open(path, encoding='utf-8'), 1):
        line = line.rstrip('\n')
        if not line or line.startswith('#'):
            continue
        parts = line.split('\t')
        if len(parts) != 3 or not parts[0].isdigit():
            fail(f'{path}:{n}: expected id, word and picture')
        i, word, picture = int(parts[0]), parts[1], parts[2].strip()
        if i >= len(order):
            fail(f'{path}:{n}: no word has id {i}')
        if entries[order[i]]['word'] != word:
            fail(f'{path}:{n}: id {i} is "{entries[order[i]]["word"]}", not "{word}"')
        if i in pictures:
            fail(f'{path}:{n}: a second row for id {i}')
        pictures[i] = '' if picture == '-' else picture
    missing = [i for i in range(len(order)) if i not in pictures]
    if missing:
        fail(f'{path}: no row for ids {missing[:10]} (give a picture or - for each word)')
    return pictures


def main():
    entries, lists, extras, share_of = read_shares()
    for did, _, _, _, _, count in DICTIONARIES:
        got = len(lists.get(did, []))
        if got != count:
            print(f'build_content: warning: dictionary {did} has {got} of {count} words', file=sys.stderr)
    ids, taken = allocate(entries, lists, extras, load_ids())
    n = max(taken) + 1
    if len(taken) != n:
        fail(f'ids are not contiguous: {n - len(taken)} gaps')
    order = [taken[i] for i in range(n)]

    with open(os.path.join(HERE, 'ids.tsv'), 'w', encoding='utf-8') as f:
        for i, k in enumerate(order):
            f.write(f'{i}\t{k}\n')

    # The words a beginner meets first carry built-in media: the first three days of the A1 quota.
    first = {'A1': 21, 'A2': 6, 'B1': 3}
    local = set()
    for i, w in enumerate(order):
        lv = entries[w]['lv']
        if first.get(lv, 0) > 0:
            first[lv] -= 1
            local.add(i)

    pictures = read_pictures(order, entries)
    vocab = []
    for i, w in enumerate(order):
        e = entries[w]
        entry = collections.OrderedDict([
            ('i', i), ('alien', e['word']), ('native', ''), ('scr', e['scr']),
            ('localFile', 1 if i in local else 0), ('exp1', e['exp1']), ('exp2', e['exp2']),
            ('exp1Native', ''), ('exp2Native', ''), ('mean', e['mean']), ('meanNative', ''),
            ('lv', e['lv']), ('article', e.get('article', ''))])
        if not pictures[i]:
            entry['drawable'] = 0  # asked without a picture; its card shows the theme picture
        vocab.append(entry)
    out_dir = os.path.join(ROOT, 'Resources', 'Vocabulary', 'en')
    os.makedirs(out_dir, exist_ok=True)
    with open(os.path.join(out_dir, 'en_vocabulary'), 'w', encoding='utf-8') as f:
        json.dump({'list': vocab}, f, ensure_ascii=False, separators=(',', ':'))

    write_translation_inputs(order, entries)

    # Russian word translations come with the English entries.
    ru_words = os.path.join(HERE, 'translations', 'ru.words.tsv')
    with open(ru_words, 'w', encoding='utf-8') as f:
        for i, w in enumerate(order):
            f.write(f"{i}\t{entries[w].get('ru', '')}\n")

    for code in LANGUAGES:
        words = by_word(read_tsv(os.path.join(HERE, 'translations', f'{code}.words.tsv'), 2), order)
        rows = {}
        for part in sorted(glob.glob(os.path.join(HERE, 'translations', f'{code}.sentences*.tsv'))):
            rows.update(read_tsv(part, 4))
        sentences = by_word(rows, order)
        names = collections.defaultdict(dict)
        path = os.path.join(HERE, 'translations', f'{code}.names.tsv')
        if os.path.exists(path):
            for line in open(path, encoding='utf-8'):
                parts = line.rstrip('\n').split('\t')
                if len(parts) == 3:
                    names[parts[0]][int(parts[1])] = parts[2]
        table = []
        for w in order:
            s = sentences.get(w, ['', '', ''])
            table.append(collections.OrderedDict([
                ('native', words.get(w, [''])[0]), ('exp1Native', s[0]),
                ('exp2Native', s[1]), ('meanNative', s[2])]))
        cats = [{'id': k, 'name': v} for k, v in sorted(names['category'].items())]
        subs = [{'id': k, 'name': v} for k, v in sorted(names['title'].items())]
        with open(os.path.join(out_dir, code), 'w', encoding='utf-8') as f:
            json.dump({'list': table, 'categoryList': cats, 'subtitleList': subs}, f,
                      ensure_ascii=False, separators=(',', ':'))

    with open(os.path.join(ROOT, 'catalogue', 'AppDictionaryWordIds.inc'), 'w', encoding='utf-8') as f:
        f.write('// Generated by tools/content/build_content.py: the word ids of each built-in dictionary, in table order.\n')
        for did, *_ in DICTIONARIES:
            f.write('{' + ', '.join(str(ids[w]) for w in lists.get(did, [])) + '}, // ' + str(did) + '\n')

    theme_of = {}
    for did, *_ in DICTIONARIES:
        for w in lists.get(did, []):
            theme_of.setdefault(w, did)
    with open(os.path.join(HERE, 'pictures.tsv'), 'w', encoding='utf-8') as f:
        f.write('id\tpicture\ttheme_emoji\ttheme_colour\n')
        for i, w in enumerate(order):
            did = theme_of.get(w)
            theme = THEMES[did] if did else SHARE_THEMES[share_of[w]]
            f.write(f"{i}\t{pictures[i]}\t{theme[0]}\t{theme[1]}\n")

    levels = collections.Counter(entries[w]['lv'] for w in order)
    drawn = collections.Counter(entries[w]['lv'] for i, w in enumerate(order) if pictures[i])
    print('build_content: %d words (%s), %d built-in media' % (
        n, ', '.join(f'{k} {levels[k]}' for k in sorted(levels)), len(local)))
    print('build_content: pictures of their own / not drawable: %s' % ', '.join(
        f'{k} {drawn[k]}/{levels[k] - drawn[k]}' for k in sorted(levels)))


if __name__ == '__main__':
    main()
