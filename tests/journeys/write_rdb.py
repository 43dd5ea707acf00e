#!/usr/bin/env python3
# Writes a database in RetroArch's .rdb layout for game images: one MessagePack map a game (name,
# crc, size and sha1 as raw bytes, genre, users, releaseyear, developer), then nil and the closing
# {"count": N}. Each game is "IMAGE=GENRE,PLAYERS,YEAR,DEVELOPER".
#   write_rdb.py OUT.rdb IMAGE=GENRE,PLAYERS,YEAR,DEVELOPER ...
import hashlib
import os
import struct
import sys
import zlib


def text(s):
    b = s.encode()
    return bytes([0xa0 | len(b)]) + b if len(b) < 32 else b'\xd9' + bytes([len(b)]) + b


def raw(b):
    return b'\xc4' + bytes([len(b)]) + b


records = b''
games = sys.argv[2:]
for game in games:
    path, facts = game.split('=', 1)
    genre, users, year, developer = facts.split(',')
    image = open(path, 'rb').read()
    fields = [('name', text(os.path.basename(path))), ('crc', raw(struct.pack('>I', zlib.crc32(image)))),
              ('size', struct.pack('>BI', 0xce, len(image))), ('sha1', raw(hashlib.sha1(image).digest())),
              ('genre', text(genre)), ('users', bytes([int(users)])), ('releaseyear', b'\xcd' + struct.pack('>H', int(year))),
              ('developer', text(developer))]
    records += bytes([0x80 | len(fields)]) + b''.join(text(k) + v for k, v in fields)
data = b'RARCHDB\0' + struct.pack('>Q', 16 + len(records) + 1) + records + b'\xc0\x81' + text('count') + bytes([len(games)])
open(sys.argv[1], 'wb').write(data)
