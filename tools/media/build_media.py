#!/usr/bin/env python3
"""Plans and finishes a media build for the word server (run through build-media.sh).

  build_media.py plan   MEDIA VOCABULARY PICTURES_TSV TWEMOJI_DIR ICONS_DIR WORKDIR  (ICONS_DIR - : none)
      writes WORKDIR/speak.tasks and WORKDIR/paint.tasks (NUL-separated arguments for the
      workers) for every file that is missing or whose inputs changed since it was built.
      A picture is an emoji (a Twemoji SVG), SET:NAME (an icon of an Iconify JSON set in
      ICONS_DIR/@iconify-json/SET/icons.json) or swatch:#RRGGBB (a patch of that colour).
  build_media.py sets   VOCABULARY PICTURES_TSV
      prints the icon sets that the pictures of the vocabulary's words use, one a line.
  build_media.py finish MEDIA WORKDIR
      links the MIXED voice folders, records what was built in MEDIA/.manifest.tsv.

Layout of MEDIA, as the server and nginx serve it below the base path:
  pics/<id>.jpg  thumbs/<id>.jpg  en/audio/<FOLDER>/<id>.ogg, <id>-0.ogg, <id>-1.ogg
"""
import hashlib
import json
import os
import re
import sys

VERSION = '2'  # bump to rebuild everything after a change of the workers
LANGUAGE = 'en'
VOICES = {  # folder -> espeak-ng voice
    'GB_MALE': 'en-gb+m3',
    'GB_FEMALE': 'en-gb+f3',
    'US_MALE': 'en-us+m3',
    'US_FEMALE': 'en-us+f3',
}
MIXED = {'MIXED_MALE': ('GB_MALE', 'US_MALE'), 'MIXED_FEMALE': ('GB_FEMALE', 'US_FEMALE')}
FALLBACK_EMOJI = '\u2b50'       # a star, for a word without any picture row
FALLBACK_COLOUR = '#8FA3BF'
MANIFEST = '.manifest.tsv'


def fail(msg):
    print('build-media: ' + msg, file=sys.stderr)
    sys.exit(1)


def digest(*parts):
    h = hashlib.sha1(VERSION.encode())
    for p in parts:
        h.update(b'\0' + p.encode('utf-8'))
    return h.hexdigest()


def read_manifest(media):
    built = {}
    path = os.path.join(media, MANIFEST)
    if os.path.exists(path):
        for line in open(path, encoding='utf-8'):
            parts = line.rstrip('\n').split('\t')
            if len(parts) == 2:
                built[parts[0]] = parts[1]
    return built


def spoken(text):
    """The text as it is read aloud: markup and extra spaces removed."""
    text = re.sub(r'<[^>]*>', ' ', text or '')
    return re.sub(r'\s+', ' ', text).strip()


def twemoji_name(emoji):
    """Twemoji file name of an emoji: code points in hex, FE0F dropped unless joined by ZWJ."""
    cps = [ord(c) for c in emoji]
    if 0x200D not in cps:
        cps = [c for c in cps if c != 0xFE0F]
    return '-'.join('%x' % c for c in cps)


def find_svg(twemoji, emoji):
    if not emoji:
        return None
    names = [twemoji_name(emoji), '-'.join('%x' % ord(c) for c in emoji if ord(c) != 0xFE0F),
             '-'.join('%x' % ord(c) for c in emoji)]
    for n in names:
        p = os.path.join(twemoji, n + '.svg')
        if os.path.exists(p):
            return p
    return None


ICON_SETS = ('game-icons', 'openmoji', 'material-symbols', 'healthicons')


class IconSets:
    """Writes the SVG of SET:NAME icons from Iconify JSON sets into a folder, one file per icon."""

    def __init__(self, icons_dir, out_dir):
        self.icons_dir, self.out_dir, self.sets = icons_dir, out_dir, {}

    def load(self, name):
        if name not in self.sets:
            if self.icons_dir == '-':  # no icon sets: the word takes its theme picture
                return None
            path = os.path.join(self.icons_dir, '@iconify-json', name, 'icons.json')
            try:
                self.sets[name] = json.load(open(path, encoding='utf-8'))
            except (OSError, ValueError) as e:
                fail('cannot read the icon set %s: %s' % (path, e))
        return self.sets[name]

    def svg(self, picture, ink):
        """Path of the icon's SVG; one-colour icons are drawn in the ink colour."""
        prefix, name = picture.split(':', 1)
        if prefix not in ICON_SETS or not re.fullmatch(r'[a-z0-9]+(-[a-z0-9]+)*', name):
            fail('unknown picture %r' % picture)
        data = self.load(prefix)
        if data is None:
            return None
        seen = set()
        while name not in data.get('icons', {}) and name in data.get('aliases', {}) and name not in seen:
            seen.add(name)
            name = data['aliases'][name].get('parent', '')
        icon = data.get('icons', {}).get(name)
        if not icon or 'body' not in icon:
            fail('the icon set %s has no icon %r (picture %r)' % (prefix, name, picture))
        width, height = icon.get('width', data.get('width', 16)), icon.get('height', data.get('height', 16))
        left, top = icon.get('left', data.get('left', 0)), icon.get('top', data.get('top', 0))
        os.makedirs(os.path.join(self.out_dir, prefix), exist_ok=True)
        path = os.path.join(self.out_dir, prefix, name + '.svg')
        with open(path, 'w', encoding='utf-8') as f:
            f.write('<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" '
                    'viewBox="%s %s %s %s" width="%s" height="%s" color="%s">%s</svg>\n'
                    % (left, top, width, height, width, height, ink, icon['body']))
        return path


def swatch_svg(hex_colour, out_dir):
    """A rounded patch of the colour with a soft edge, for colour words."""
    os.makedirs(out_dir, exist_ok=True)
    path = os.path.join(out_dir, 'swatch-%s.svg' % hex_colour[1:])
    with open(path, 'w', encoding='utf-8') as f:
        f.write('<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 100 100" width="100" height="100">'
                '<rect x="8" y="8" width="84" height="84" rx="16" fill="%s" stroke="%s" stroke-width="3"/>'
                '</svg>\n' % (hex_colour, mix_dark(hex_colour, 0.35)))
    return path


def mix_dark(hex_colour, toward_black):
    rgb = [int(hex_colour[i:i + 2], 16) for i in (1, 3, 5)]
    return '#%02X%02X%02X' % tuple(round(c * (1 - toward_black)) for c in rgb)


def colour(text):
    m = re.fullmatch(r'#?([0-9A-Fa-f]{6})', (text or '').strip())
    return '#' + m.group(1).upper() if m else None


def mix(hex_colour, toward_white):
    """The colour moved the given share of the way to white."""
    rgb = [int(hex_colour[i:i + 2], 16) for i in (1, 3, 5)]
    out = [round(c + (255 - c) * toward_white) for c in rgb]
    return '#%02X%02X%02X' % tuple(out)


def load_words(vocabulary):
    try:
        data = json.load(open(vocabulary, encoding='utf-8'))
    except (OSError, ValueError) as e:
        fail('cannot read the vocabulary %s: %s' % (vocabulary, e))
    words = []
    for e in data.get('list', []):
        if not isinstance(e, dict) or not isinstance(e.get('i'), int) or e['i'] < 0:
            fail('vocabulary entry without a numeric id: %r' % (e,))
        word = spoken(e.get('alien', ''))
        if not word:
            fail('vocabulary entry %d has no word' % e['i'])
        words.append((e['i'], word, spoken(e.get('exp1', '')) or word, spoken(e.get('exp2', '')) or word))
    return words


def load_pictures(path):
    rows = {}
    if not os.path.exists(path):
        print('build-media: no %s; every word gets the fallback picture' % path, file=sys.stderr)
        return rows
    for n, line in enumerate(open(path, encoding='utf-8')):
        parts = line.rstrip('\n').split('\t')
        if n == 0 and parts and parts[0] == 'id':
            continue
        if len(parts) < 4 or not parts[0].isdigit():
            continue
        rows[int(parts[0])] = (parts[1].strip(), parts[2].strip(), parts[3].strip())
    return rows


def picture_plan(twemoji, icons, row):
    """(svg, inner colour, outer colour) of a word's picture."""
    picture, theme_emoji, theme_colour = row if row else ('', '', '')
    base = colour(theme_colour) or FALLBACK_COLOUR
    if picture.startswith('swatch:'):
        hex_colour = colour(picture[len('swatch:'):])
        if not hex_colour:
            fail('bad swatch %r' % picture)
        return swatch_svg(hex_colour, os.path.join(icons.out_dir, 'swatch')), mix(base, 0.96), mix(base, 0.78)
    svg = None
    if ':' in picture:  # an icon, drawn in a deep shade of its theme
        svg = icons.svg(picture, mix_dark(base, 0.55))
    else:
        svg = find_svg(twemoji, picture)
    if svg:  # the word's own picture on a soft tint of its theme
        return svg, mix(base, 0.96), mix(base, 0.78)
    svg = find_svg(twemoji, theme_emoji) or find_svg(twemoji, FALLBACK_EMOJI)
    if not svg:
        fail('no twemoji picture found in %s' % twemoji)
    return svg, mix(base, 0.35), base  # the theme's emoji on the theme colour


def plan(media, vocabulary, pictures, twemoji, icons_dir, work):
    words = load_words(vocabulary)
    rows = load_pictures(pictures)
    icons = IconSets(icons_dir, os.path.join(work, 'icons'))
    built = read_manifest(media)
    wanted = {}
    speak, paint = [], []

    def needed(rel, key):
        wanted[rel] = key
        return built.get(rel) != key or not os.path.exists(os.path.join(media, rel))

    for i, word, s1, s2 in words:
        for folder, voice in VOICES.items():
            for name, text in ((str(i), word), ('%d-0' % i, s1), ('%d-1' % i, s2)):
                rel = '%s/audio/%s/%s.ogg' % (LANGUAGE, folder, name)
                if needed(rel, digest(voice, text)):
                    speak.append((voice, text, os.path.join(media, rel)))
        svg, inner, outer = picture_plan(twemoji, icons, rows.get(i))
        key = digest(os.path.basename(svg), open(svg, 'rb').read().decode('utf-8', 'replace'), inner, outer)
        pic, thumb = 'pics/%d.jpg' % i, 'thumbs/%d.jpg' % i
        if needed(pic, key) | needed(thumb, key):
            paint.append((svg, inner, outer, os.path.join(media, pic), os.path.join(media, thumb)))

    for folder in list(VOICES) + list(MIXED):
        os.makedirs(os.path.join(media, LANGUAGE, 'audio', folder), exist_ok=True)
    for d in ('pics', 'thumbs'):
        os.makedirs(os.path.join(media, d), exist_ok=True)
    os.makedirs(work, exist_ok=True)
    for fname, tasks in (('speak.tasks', speak), ('paint.tasks', paint)):
        with open(os.path.join(work, fname), 'wb') as f:
            for t in tasks:
                for arg in t:
                    if '\0' in arg:
                        fail('a NUL character in %r' % (arg,))
                    f.write(arg.encode('utf-8') + b'\0')
    with open(os.path.join(work, 'wanted.tsv'), 'w', encoding='utf-8') as f:
        for rel, key in wanted.items():
            f.write('%s\t%s\n' % (rel, key))
        # the mixed folders: word by word from GB (even ids) or US (odd ids)
        for i, *_ in words:
            for mixed, (gb, us) in MIXED.items():
                src = gb if i % 2 == 0 else us
                for name in (str(i), '%d-0' % i, '%d-1' % i):
                    f.write('link\t%s/audio/%s/%s.ogg\t../%s/%s.ogg\n' % (LANGUAGE, mixed, name, src, name))
    print('build-media: %d words, %d sounds and %d pictures to build' % (len(words), len(speak), len(paint)))


def finish(media, work):
    entries, links, missing = [], [], 0
    for line in open(os.path.join(work, 'wanted.tsv'), encoding='utf-8'):
        parts = line.rstrip('\n').split('\t')
        if parts[0] == 'link':
            links.append((parts[1], parts[2]))
        else:
            entries.append((parts[0], parts[1]))
    for rel, target in links:
        path = os.path.join(media, rel)
        if os.path.islink(path) and os.readlink(path) == target:
            continue
        if os.path.lexists(path):
            os.remove(path)
        os.symlink(target, path)
    with open(os.path.join(media, MANIFEST + '.tmp'), 'w', encoding='utf-8') as f:
        for rel, key in entries:
            if os.path.exists(os.path.join(media, rel)):
                f.write('%s\t%s\n' % (rel, key))
            else:
                missing += 1
    os.replace(os.path.join(media, MANIFEST + '.tmp'), os.path.join(media, MANIFEST))
    if missing:
        fail('%d files could not be built' % missing)


def icon_sets(vocabulary, pictures):
    rows = load_pictures(pictures)
    used = set()
    for i, *_ in load_words(vocabulary):
        picture = rows.get(i, ('',))[0]
        if ':' in picture and not picture.startswith('swatch:'):
            used.add(picture.split(':', 1)[0])
    for name in sorted(used):
        print(name)


def main(argv):
    if len(argv) == 4 and argv[1] == 'sets':
        icon_sets(*argv[2:])
    elif len(argv) == 8 and argv[1] == 'plan':
        plan(*argv[2:])
    elif len(argv) == 4 and argv[1] == 'finish':
        finish(*argv[2:])
    else:
        fail('usage: build_media.py plan MEDIA VOCABULARY PICTURES TWEMOJI ICONS WORKDIR | sets VOCABULARY PICTURES | finish MEDIA WORKDIR')


if __name__ == '__main__':
    main(sys.argv)
