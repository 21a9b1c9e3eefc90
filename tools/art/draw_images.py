#!/usr/bin/env python3
"""Draws the app's own flat artwork as SVG into Resources/Images, in a day and a night look.

Every picture is written twice, d_<name>.svg and n_<name>.svg, from one drawing function
that takes the palette of the look.
"""
import os

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
OUT = os.path.join(ROOT, 'Resources', 'Images')

DAY = dict(bg='#F7F7FF', panel='#FFFFFF', ink='#475C98', soft='#E4E7F8', accent='#5120AE',
           accent2='#2EC4C7', warm='#FC924C', pale='#A7B3DA', card='#FFFFFF', shadow='#DCDDF0',
           good='#4C8577', bad='#9F4A54', button='#5E2EBA', button2='#2EC4C7')
NIGHT = dict(bg='#273241', panel='#303D4D', ink='#E8D6CB', soft='#34435A', accent='#119DA4',
             accent2='#119DA4', warm='#E8A27C', pale='#748194', card='#3A4A5F', shadow='#1E2733',
             good='#4C8577', bad='#9F4A54', button='#119DA4', button2='#0E7F85')


def svg(w, h, body):
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" '
            f'viewBox="0 0 {w} {h}">{body}</svg>\n')


def loader(p):
    # Splash and loader background: floating word cards over soft circles.
    cards = ''
    for x, y, r, c in [(140, 300, -12, p['accent2']), (760, 420, 10, p['warm']),
                       (120, 1460, 8, p['accent']), (780, 1560, -9, p['accent2'])]:
        cards += (f'<g transform="rotate({r} {x + 90} {y + 60})">'
                  f'<rect x="{x}" y="{y}" width="180" height="120" rx="22" fill="{p["card"]}" '
                  f'stroke="{p["soft"]}" stroke-width="4"/>'
                  f'<rect x="{x + 24}" y="{y + 30}" width="90" height="14" rx="7" fill="{c}"/>'
                  f'<rect x="{x + 24}" y="{y + 62}" width="130" height="10" rx="5" fill="{p["soft"]}"/>'
                  f'<rect x="{x + 24}" y="{y + 84}" width="100" height="10" rx="5" fill="{p["soft"]}"/></g>')
    return svg(1080, 1920,
               f'<rect width="1080" height="1920" fill="{p["bg"]}"/>'
               f'<circle cx="980" cy="160" r="260" fill="{p["soft"]}" opacity="0.7"/>'
               f'<circle cx="60" cy="1000" r="200" fill="{p["soft"]}" opacity="0.6"/>'
               f'<circle cx="900" cy="1860" r="300" fill="{p["soft"]}" opacity="0.7"/>' + cards)


def icon_loader(p):
    # App icon: two stacked flashcards with a speech mark.
    return svg(512, 512,
               f'<rect x="16" y="16" width="480" height="480" rx="120" fill="{p["accent"]}"/>'
               f'<g transform="rotate(-10 256 256)"><rect x="120" y="150" width="260" height="190" rx="30" '
               f'fill="{p["accent2"]}" opacity="0.85"/></g>'
               f'<rect x="136" y="170" width="260" height="190" rx="30" fill="#FFFFFF"/>'
               f'<rect x="170" y="215" width="120" height="24" rx="12" fill="{p["accent"]}"/>'
               f'<rect x="170" y="262" width="190" height="16" rx="8" fill="#D9DCF2"/>'
               f'<rect x="170" y="296" width="150" height="16" rx="8" fill="#D9DCF2"/>'
               f'<path d="M300 360 L360 360 L330 400 Z" fill="#FFFFFF"/>'
               f'<circle cx="372" cy="170" r="34" fill="{p["warm"]}"/>'
               f'<path d="M358 170 l10 10 l18 -20" stroke="#FFFFFF" stroke-width="9" fill="none" '
               f'stroke-linecap="round" stroke-linejoin="round"/>')


DRAWINGS = {
    'loader': loader,
    'icon_loader': icon_loader,
}


def main():
    os.makedirs(OUT, exist_ok=True)
    for name, draw in DRAWINGS.items():
        for prefix, palette in (('d_', DAY), ('n_', NIGHT)):
            with open(os.path.join(OUT, prefix + name + '.svg'), 'w', encoding='utf-8') as f:
                f.write(draw(palette))


if __name__ == '__main__':
    main()
