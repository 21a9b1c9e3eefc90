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


# ---- start-up screens ----

def dot(p):
    return svg(36, 36, f'<circle cx="18" cy="18" r="12" fill="{p["soft"]}"/>')


def dot_active(p):
    return svg(36, 36, f'<circle cx="18" cy="18" r="16" fill="{p["accent2"]}"/>')


def btn_round(p):
    return svg(700, 160, f'<rect x="4" y="10" width="692" height="146" rx="73" fill="{p["shadow"]}"/>'
               f'<rect x="4" y="2" width="692" height="146" rx="73" fill="{p["button"]}"/>')


def btn_select_language(p):
    return svg(944, 134, f'<rect x="2" y="2" width="940" height="130" rx="36" fill="{p["card"]}" '
               f'stroke="{p["soft"]}" stroke-width="4"/>')


def btn_select_language_active(p):
    return svg(944, 134, f'<rect x="2" y="2" width="940" height="130" rx="36" fill="{p["card"]}" '
               f'stroke="{p["accent2"]}" stroke-width="8"/>'
               f'<circle cx="870" cy="67" r="26" fill="{p["accent2"]}"/>'
               f'<path d="M856 67 l10 10 l18 -20" stroke="#FFFFFF" stroke-width="7" fill="none" '
               f'stroke-linecap="round"/>')


def bg_popup(p):
    return svg(860, 560, f'<rect x="0" y="0" width="860" height="560" rx="50" fill="{p["panel"]}"/>')


def level_button(colour, bars):
    def draw(p):
        body = (f'<rect x="4" y="4" width="852" height="172" rx="44" fill="{p["card"]}" stroke="{p["soft"]}" '
                f'stroke-width="5"/><circle cx="110" cy="90" r="58" fill="{p[colour]}" opacity="0.25"/>')
        for k in range(4):
            h = 20 + 18 * k
            fill = p[colour] if k < bars else p['soft']
            body += f'<rect x="{70 + k * 24}" y="{120 - h}" width="16" height="{h}" rx="6" fill="{fill}"/>'
        return svg(860, 180, body)
    return draw


def idontknow(p):
    return svg(860, 180, f'<rect x="4" y="4" width="852" height="172" rx="44" fill="{p["card"]}" '
               f'stroke="{p["soft"]}" stroke-width="5"/><circle cx="110" cy="90" r="58" fill="{p["pale"]}" '
               f'opacity="0.3"/><text x="110" y="116" font-size="80" font-family="sans-serif" font-weight="bold" '
               f'text-anchor="middle" fill="{p["ink"]}">?</text>')


def bg_question(p):
    return svg(960, 520, f'<rect x="0" y="10" width="960" height="510" rx="50" fill="{p["shadow"]}"/>'
               f'<rect x="0" y="0" width="960" height="510" rx="50" fill="{p["card"]}"/>')


def answer(stroke_key, width):
    def draw(p):
        return svg(900, 150, f'<rect x="3" y="3" width="894" height="144" rx="40" fill="{p["card"]}" '
                   f'stroke="{p[stroke_key]}" stroke-width="{width}"/>')
    return draw


def icon_btn_active(p):
    return svg(900, 130, f'<rect x="3" y="3" width="894" height="124" rx="36" fill="{p["card"]}" '
               f'stroke="{p["accent2"]}" stroke-width="8"/>')


def btn_start_test(p):
    return btn_round(p).replace(p['button'], p['accent2'], 1)


def btn_test_next(p):
    return btn_round(p)


def btn_check(p):
    return svg(700, 160, f'<rect x="4" y="4" width="692" height="152" rx="76" fill="none" '
               f'stroke="{p["button"]}" stroke-width="6"/>')


def icon_close(p):
    return svg(90, 90, f'<path d="M20 20 L70 70 M70 20 L20 70" stroke="{p["pale"]}" stroke-width="10" '
               f'stroke-linecap="round"/>')


def scrollbar_bg(p):
    return svg(16, 400, f'<rect width="16" height="400" rx="8" fill="{p["soft"]}"/>')


def scrollbar_handle(p):
    return svg(16, 120, f'<rect width="16" height="120" rx="8" fill="{p["pale"]}"/>')


def phone(p, inner):
    return svg(600, 1000, f'<rect x="10" y="10" width="580" height="980" rx="70" fill="{p["ink"]}"/>'
               f'<rect x="30" y="40" width="540" height="920" rx="50" fill="{p["bg"]}"/>' + inner)


def screenshot1(p):
    # the home list of daily exercises
    rows = ''
    for k, c in enumerate(['accent2', 'warm', 'accent', 'accent2']):
        y = 170 + k * 190
        rows += (f'<rect x="60" y="{y}" width="480" height="160" rx="30" fill="{p["card"]}"/>'
                 f'<circle cx="130" cy="{y + 80}" r="44" fill="{p[c]}"/>'
                 f'<rect x="200" y="{y + 50}" width="220" height="22" rx="11" fill="{p["ink"]}" opacity="0.7"/>'
                 f'<rect x="200" y="{y + 94}" width="150" height="16" rx="8" fill="{p["pale"]}"/>')
    return phone(p, f'<rect x="60" y="90" width="300" height="36" rx="18" fill="{p["accent2"]}"/>' + rows)


def screenshot2(p):
    # a lesson question with a picture, sound and four answers
    body = (f'<rect x="60" y="100" width="480" height="20" rx="10" fill="{p["soft"]}"/>'
            f'<rect x="60" y="100" width="300" height="20" rx="10" fill="{p["accent2"]}"/>'
            f'<rect x="60" y="160" width="480" height="300" rx="36" fill="{p["card"]}"/>'
            f'<circle cx="300" cy="290" r="80" fill="{p["warm"]}"/><rect x="230" y="370" width="140" height="30" '
            f'rx="15" fill="{p["accent"]}" opacity="0.5"/>'
            f'<path d="M440 200 l20 0 l20 -20 l0 60 l-20 -20 l-20 0 z" fill="{p["accent"]}"/>')
    for k in range(4):
        y = 500 + k * 110
        body += (f'<rect x="60" y="{y}" width="480" height="90" rx="26" fill="{p["card"]}" '
                 f'stroke="{p["accent2"] if k == 2 else p["soft"]}" stroke-width="5"/>'
                 f'<rect x="100" y="{y + 36}" width="{180 + 30 * k}" height="18" rx="9" fill="{p["pale"]}"/>')
    return phone(p, body)


def screenshot3(p):
    # the streak, crowns and the leaderboard
    body = (f'<circle cx="180" cy="200" r="70" fill="{p["warm"]}"/><path d="M180 150 q40 50 0 100 q-40 -50 0 -100z" '
            f'fill="#FFFFFF"/><path d="M330 240 l30 -80 l40 50 l40 -50 l30 80 z" fill="{p["accent2"]}"/>')
    for k in range(5):
        y = 340 + k * 120
        body += (f'<rect x="60" y="{y}" width="480" height="100" rx="26" fill="{p["card"]}"/>'
                 f'<circle cx="120" cy="{y + 50}" r="30" fill="{p["accent"] if k == 0 else p["soft"]}"/>'
                 f'<rect x="170" y="{y + 40}" width="{240 - 30 * k}" height="20" rx="10" fill="{p["pale"]}"/>')
    return phone(p, body)


def screenshot4(p):
    # the learner's and the built-in dictionaries
    body = ''
    for k in range(6):
        x = 60 + (k % 2) * 250
        y = 120 + (k // 2) * 280
        c = ['accent2', 'warm', 'accent', 'good', 'accent2', 'warm'][k]
        body += (f'<rect x="{x}" y="{y}" width="230" height="250" rx="30" fill="{p["card"]}"/>'
                 f'<rect x="{x + 30}" y="{y + 30}" width="170" height="120" rx="20" fill="{p[c]}" opacity="0.8"/>'
                 f'<rect x="{x + 30}" y="{y + 180}" width="130" height="18" rx="9" fill="{p["pale"]}"/>')
    return phone(p, body)


DRAWINGS.update({
    'dot': dot, 'dot_active': dot_active, 'btn_round': btn_round,
    'btn_select_language': btn_select_language, 'btn_select_language_active': btn_select_language_active,
    'bg_popup': bg_popup,
    'btn_level_beginner': level_button('accent2', 1), 'btn_level_elementary': level_button('good', 2),
    'btn_level_intermediate': level_button('warm', 3), 'btn_level_advanced': level_button('accent', 4),
    'btn_level_idontknow': idontknow,
    'bg_question_no_image_test': bg_question, 'icon_btn_nonactive': answer('soft', 5),
    'icon_btn_active': icon_btn_active, 'btn_start_test': btn_start_test, 'btn_test_next': btn_test_next,
    'wordanswer': answer('soft', 5), 'testanswer_marked': answer('accent2', 9),
    'btn_check_test_answers': btn_check, 'icon_close': icon_close,
    'scrollbar_bg': scrollbar_bg, 'scrollbar_handle': scrollbar_handle,
    'screenshot1': screenshot1, 'screenshot2': screenshot2, 'screenshot3': screenshot3, 'screenshot4': screenshot4,
})


def hand():
    # The pointing hand of the test instructions (one look for both themes).
    return svg(120, 120, '<path d="M48 20 q10 -8 18 0 l0 44 l8 -4 q10 -2 14 6 l10 -4 q10 0 12 10 l0 30 '
               'q0 14 -14 14 l-40 0 q-12 0 -18 -10 l-20 -34 q-4 -10 6 -12 q8 -2 14 6 l10 12 z" '
               'fill="#F6C89A" stroke="#8A5A3C" stroke-width="4" stroke-linejoin="round"/>')


def main():
    os.makedirs(OUT, exist_ok=True)
    for name, draw in DRAWINGS.items():
        for prefix, palette in (('d_', DAY), ('n_', NIGHT)):
            with open(os.path.join(OUT, prefix + name + '.svg'), 'w', encoding='utf-8') as f:
                f.write(draw(palette))
    with open(os.path.join(OUT, 'u_icon_hand.svg'), 'w', encoding='utf-8') as f:
        f.write(hand())


if __name__ == '__main__':
    main()
