#!/usr/bin/env python3
"""Writes a resources folder for the start-up scenes: a generated vocabulary of N words with
one translation table per native language, and links to the app's Images and Audio.

usage: make_fixture.py OUT_DIR REPO_ROOT [N]
"""
import json
import os
import sys

LEVELS = ['A1', 'A2', 'B1', 'B2', 'C1', 'C2']
CODES = ['en', 'es', 'de', 'tr', 'ru', 'uk', 'ky', 'be', 'kk', 'uz', 'pt', 'id', 'fr', 'nl', 'da', 'fi',
         'it', 'ja', 'ko', 'pl', 'sv', 'th', 'cz', 'sk', 'hu', 'ro', 'el', 'ar', 'fa', 'iw', 'hi', 'bn',
         'vi', 'cn', 'no', 'ka', 'az', 'hy', 'lt', 'lv', 'et', 'ms', 'tl', 'sr', 'hr', 'bg', 'sl']


def main():
    out, repo = sys.argv[1], sys.argv[2]
    n = int(sys.argv[3]) if len(sys.argv) > 3 else 2200
    voc = os.path.join(out, 'Vocabulary', 'en')
    os.makedirs(voc, exist_ok=True)
    words = []
    for i in range(n):
        w = f'word{i}'
        words.append({'alien': w, 'lv': LEVELS[i % len(LEVELS)], 'localFile': 0,
                      'exp1': f'I like the {w} very much.', 'exp2': f'The {w} is here.'})
    with open(os.path.join(voc, 'en_vocabulary'), 'w', encoding='utf-8') as f:
        json.dump({'list': words}, f)
    for code in CODES:
        tr = [{'native': f'{code}-{i}', 'exp1Native': f'{code} {i} 1', 'exp2Native': f'{code} {i} 2',
               'meanNative': ''} for i in range(n)]
        with open(os.path.join(voc, code), 'w', encoding='utf-8') as f:
            json.dump({'list': tr, 'categoryList': [], 'subtitleList': []}, f)
    for name in ('Images', 'Audio', 'Textures'):
        src = os.path.join(repo, 'Resources', name)
        dst = os.path.join(out, name)
        if os.path.isdir(src) and not os.path.exists(dst):
            os.symlink(src, dst)


if __name__ == '__main__':
    main()
