#!/usr/bin/env python3
"""The data check's picture and transcription rules on small fixtures."""
import os, sys, unittest

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..', '..', 'tools', 'content'))
import check_content


def word(i, alien, drawable=None, scr='wɜːd'):
    w = {'i': i, 'alien': alien, 'lv': 'A1', 'scr': scr}
    if drawable is not None:
        w['drawable'] = drawable
    return w


class PictureRules(unittest.TestCase):
    def problems(self, vocab, rows):
        check_content.problems.clear()
        check_content.check_pictures(vocab, rows)
        return list(check_content.problems)

    def test_each_word_needs_its_own_picture_or_the_mark(self):
        cases = [
            ('picture', [word(0, 'apple')], {0: '🍎'}, []),
            ('marked', [word(0, 'idea', 0)], {0: ''}, []),
            ('neither', [word(0, 'apple')], {0: ''}, ['neither']),
            ('both', [word(0, 'apple', 0)], {0: '🍎'}, ['and the not-drawable mark']),
            ('mark other than 0', [word(0, 'apple', 2)], {0: '🍎'}, ['only 0 marks']),
            ('shared, once with the variation selector', [word(0, 'sun'), word(1, 'sunny')],
             {0: '☀️', 1: '☀'}, ['share the picture']),
            ('shared icon', [word(0, 'anvil'), word(1, 'iron')],
             {0: 'game-icons:anvil', 1: 'game-icons:anvil'}, ['share the picture']),
            ('icon and swatch', [word(0, 'anvil'), word(1, 'grey')],
             {0: 'game-icons:anvil', 1: 'swatch:#808080'}, []),
            ('unknown set', [word(0, 'cat')], {0: 'clipart:cat'}, ['unknown icon set']),
            ('bad swatch', [word(0, 'grey')], {0: 'swatch:grey'}, ['swatch:#RRGGBB']),
            ('a word is no emoji', [word(0, 'cat')], {0: 'cat'}, ['not an emoji']),
        ]
        for name, vocab, rows, expected in cases:
            with self.subTest(name):
                got = self.problems(vocab, rows)
                self.assertEqual(len(got), len(expected), got)
                for text, problem in zip(expected, got):
                    self.assertIn(text, problem)


class TranscriptionRule(unittest.TestCase):
    def test_ascii_g_is_refused_ipa_g_accepted(self):
        for scr, refused in (('ɡəʊl', False), ('gəʊl', True)):
            with self.subTest(scr):
                check_content.problems.clear()
                check_content.check_word(0, word(0, 'goal', scr=scr) | {
                    'exp1': 'A goal.', 'exp2': 'The goal.', 'mean': 'an aim'})
                self.assertEqual(any('letter g' in p for p in check_content.problems), refused)


if __name__ == '__main__':
    unittest.main()
