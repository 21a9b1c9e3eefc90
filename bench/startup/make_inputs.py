#!/usr/bin/env python3
"""Writes the start-up benchmark's inputs from the real word tables:
  OUT/resources-WORDS/  a Resources copy whose word table and translation table hold WORDS entries
                        (the real entries, repeated with a numbered word past the table's end;
                        every other file is a link to the real one)
  OUT/words-N.kvtml     a KVTML 2.0 vocabulary of N entries (English and the translation) for the
                        packaged trainers
usage: make_inputs.py RESOURCES OUT NATIVE WORDS [WORDS ...] --kvtml N [N ...]"""
import argparse
import json
import os
import shutil
from xml.sax.saxutils import escape


def load(resources, name):
    with open(os.path.join(resources, "Vocabulary", "en", name), encoding="utf-8") as f:
        return json.load(f)


def grown(entries, count, renamed):
    out = []
    for k in range(count):
        e = dict(entries[k % len(entries)])
        if k >= len(entries):
            renamed(e, k // len(entries) + 1)
        out.append(e)
    return out


def write_json(path, doc):
    with open(path, "w", encoding="utf-8") as f:
        json.dump(doc, f, ensure_ascii=False, separators=(",", ":"))


def link_tree(src, dst, skip):
    os.makedirs(dst, exist_ok=True)
    for name in os.listdir(src):
        s, d = os.path.join(src, name), os.path.join(dst, name)
        if os.path.relpath(s, skip[0]) in skip[1]:
            continue
        if os.path.isdir(s) and not os.path.islink(s):
            link_tree(s, d, skip)
        elif not os.path.lexists(d):
            os.symlink(s, d)


def resources_copy(resources, out, native, count, words, table):
    dst = os.path.join(out, "resources-%d" % count)
    if os.path.isdir(dst):
        shutil.rmtree(dst)
    own = {os.path.join("Vocabulary", "en", "en_vocabulary"), os.path.join("Vocabulary", "en", native)}
    link_tree(resources, dst, (resources, own))

    def word(e, n):
        e["alien"] = "%s%d" % (e["alien"], n)

    def native_word(e, n):
        e["native"] = "%s%d" % (e["native"], n)

    w = dict(words, list=grown(words["list"], count, word))
    for k, e in enumerate(w["list"]):
        e["i"] = k
    write_json(os.path.join(dst, "Vocabulary", "en", "en_vocabulary"), w)
    write_json(os.path.join(dst, "Vocabulary", "en", native),
               dict(table, list=grown(table["list"], count, native_word)))


def kvtml(out, native, count, words, table):
    rows = []
    for k in range(count):
        n = k // len(words["list"])
        en = words["list"][k % len(words["list"])]["alien"]
        tr = table["list"][k % len(table["list"])]["native"]
        if n:
            en, tr = "%s%d" % (en, n), "%s%d" % (tr, n)
        rows.append('  <entry id="%d"><translation id="0"><text>%s</text></translation>'
                    '<translation id="1"><text>%s</text></translation></entry>' % (k, escape(en), escape(tr)))
    lesson = "".join('<entry id="%d"/>' % k for k in range(count))
    text = ('<?xml version="1.0" encoding="UTF-8"?>\n<!DOCTYPE kvtml PUBLIC "kvtml2.dtd" '
            '"http://edu.kde.org/kvtml/kvtml2.dtd">\n<kvtml version="2.0">\n'
            ' <information><generator>words bench</generator><title>%d words</title></information>\n'
            ' <identifiers><identifier id="0"><name>English</name><locale>en</locale></identifier>'
            '<identifier id="1"><name>%s</name><locale>%s</locale></identifier></identifiers>\n'
            ' <entries>\n%s\n </entries>\n'
            ' <lessons><container><name>Words</name><inpractice>true</inpractice>%s</container></lessons>\n'
            '</kvtml>\n') % (count, native, native, "\n".join(rows), lesson)
    with open(os.path.join(out, "words-%d.kvtml" % count), "w", encoding="utf-8") as f:
        f.write(text)


def main():
    p = argparse.ArgumentParser()
    p.add_argument("resources")
    p.add_argument("out")
    p.add_argument("native")
    p.add_argument("words", type=int, nargs="*")
    p.add_argument("--kvtml", type=int, nargs="*", default=[])
    a = p.parse_args()
    a.resources = os.path.abspath(a.resources)
    os.makedirs(a.out, exist_ok=True)
    words, table = load(a.resources, "en_vocabulary"), load(a.resources, a.native)
    for count in a.words:
        resources_copy(a.resources, a.out, a.native, count, words, table)
    for count in a.kvtml:
        kvtml(a.out, a.native, count, words, table)


if __name__ == "__main__":
    main()
