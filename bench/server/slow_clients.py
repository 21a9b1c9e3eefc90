#!/usr/bin/env python3
"""200 slow connections drip a header line or a body byte every 0.5 s; meanwhile normal requests
are timed. Goal: every normal request answered within 100 ms.

  slow_clients.py PORT http|https NAME
"""
import socket
import ssl
import sys
import threading
import time
import urllib.request

port, scheme, name = int(sys.argv[1]), sys.argv[2], sys.argv[3]
SLOW, ROUNDS, GOAL_MS = 200, 60, 100.0
context = ssl._create_unverified_context()

slow = []
for i in range(SLOW):
    s = socket.create_connection(('127.0.0.1', port))
    if scheme == 'https':
        s = context.wrap_socket(s, server_hostname='127.0.0.1')
    if i % 2:
        s.sendall(b'POST /edu/words.php HTTP/1.1\r\nHost: x\r\nContent-Length: 100000\r\n\r\nop=')
    else:
        s.sendall(b'GET /edu/words.php?op=leaderlist&language=en HTTP/1.1\r\nHost: x\r\n')
    slow.append((s, i % 2))

stop = False


def drip():
    while not stop:
        for s, body in slow:
            try:
                s.sendall(b'x' if body else b'X-Drip: 1\r\n')
            except OSError:
                pass
        time.sleep(0.5)


t = threading.Thread(target=drip)
t.start()
time.sleep(1.0)
times = []
failed = 0
for _ in range(ROUNDS):
    began = time.monotonic()
    try:
        with urllib.request.urlopen('%s://127.0.0.1:%d/edu/pics/1.jpg' % (scheme, port), timeout=2,
                                    context=context if scheme == 'https' else None) as r:
            r.read()
        times.append((time.monotonic() - began) * 1000)
    except OSError:
        failed += 1
        if failed >= 3 and not times:
            break  # not answering at all: no need to wait for every round
    time.sleep(0.02)
stop = True
t.join()
for s, _ in slow:
    s.close()
times.sort()
worst = times[-1] if times else float('inf')
p99 = times[int(len(times) * 0.99) - 1] if times else float('inf')
print('%-34s %d slow connections: %d normal requests, p99 %.1f ms, worst %.1f ms, %d failed: %s' %
      ('slow clients, ' + name, SLOW, len(times), p99, worst, failed,
       'ok' if failed == 0 and worst < GOAL_MS else 'over %.0f ms' % GOAL_MS))
