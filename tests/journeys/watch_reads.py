#!/usr/bin/env python3
"""Writes the name of every file of a folder that is closed without being written (a file
opened to be read), one per line, until it is killed.
   watch_reads.py FOLDER OUTPUT"""
import ctypes
import os
import struct
import sys

IN_CLOSE_NOWRITE = 0x10

libc = ctypes.CDLL(None, use_errno=True)
fd = libc.inotify_init()
if fd < 0 or libc.inotify_add_watch(fd, sys.argv[1].encode(), IN_CLOSE_NOWRITE) < 0:
    sys.exit("inotify: " + os.strerror(ctypes.get_errno()))
with open(sys.argv[2], "a", encoding="utf-8") as out:
    while True:
        data = os.read(fd, 65536)
        at = 0
        while at < len(data):
            _, _, _, length = struct.unpack_from("iIII", data, at)
            out.write(data[at + 16:at + 16 + length].rstrip(b"\0").decode(errors="replace") + "\n")
            out.flush()
            at += 16 + length
