#!/usr/bin/env python3
"""Registers N learners on the word server and writes a wrk script that uploads their profiles in turn.

  profiles.py URL N OUT.lua
"""
import json
import ssl
import sys
import urllib.parse
import urllib.request

url, count, out = sys.argv[1], int(sys.argv[2]), sys.argv[3]
context = ssl._create_unverified_context()  # the benchmark's own certificate


def post(body):
    req = urllib.request.Request(url, body.encode(), {'Content-Type': 'application/x-www-form-urlencoded'})
    with urllib.request.urlopen(req, context=context) as r:
        return r.status, r.read().decode()


bodies = []
for n in range(count):
    profile = {"id": 0, "email": "bench-learner-%02d-%s" % (n, 'x' * 16), "name": "Bench %d" % n, "alien": "en",
               "native": "de", "streak": 3, "xp": 1200 + n, "totalRepeats": 900,
               "gameSettings": {"gameVoice": "MALE", "gamePronunciation": "GB", "crowns": 4, "hearts": 5},
               "userWords": {"list": [{"i": i, "d": 0, "r": i % 9, "n": 0} for i in range(400)]},
               "friendList": []}
    status, text = post('op=shortRegister&language=en&data=' + urllib.parse.quote(json.dumps(profile)))
    profile["id"] = int(text)
    body = 'op=saveProfile&language=en&data=' + urllib.parse.quote(json.dumps(profile))
    status, _ = post(body)
    if status != 200:
        sys.exit('bench/server: upload answered %d' % status)
    bodies.append(body)

lua = ['wrk.method = "POST"', 'wrk.headers["Content-Type"] = "application/x-www-form-urlencoded"', 'bodies = {']
lua += ['[==[%s]==],' % b for b in bodies]
lua += ['}', 'local i = 0',
        'request = function()',
        '  i = i % #bodies + 1',
        '  return wrk.format(nil, nil, nil, bodies[i])',
        'end']
open(out, 'w').write('\n'.join(lua) + '\n')
