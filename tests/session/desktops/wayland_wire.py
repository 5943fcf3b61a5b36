"""A Wayland client that speaks the wire protocol itself, just enough to bind
one global and send it requests: KWin's fake input, which moves the pointer
and presses keys as real devices would.
"""

import os
import socket
import struct

DISPLAY_ID = 1
GET_REGISTRY, SYNC, BIND = 1, 0, 0
ERROR, DONE, GLOBAL = 0, 0, 0


def _string(text):
    data = text.encode() + b"\0"
    return struct.pack("=I", len(data)) + data + b"\0" * (-len(data) % 4)


def _fixed(value):
    return struct.pack("=i", round(value * 256))


class WaylandWire:
    def __init__(self, runtime_dir, display):
        self.socket = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
        self.socket.settimeout(5)
        self.socket.connect(os.path.join(runtime_dir, display))
        self.next_id = 2
        self.registry = self._new_id()
        self.send(DISPLAY_ID, GET_REGISTRY, struct.pack("=I", self.registry))
        self.globals = {}
        self.roundtrip()

    def _new_id(self):
        self.next_id += 1
        return self.next_id - 1

    def send(self, object_id, opcode, payload=b""):
        size = 8 + len(payload)
        self.socket.sendall(struct.pack("=II", object_id, size << 16 | opcode) + payload)

    def _read(self, count):
        data = b""
        while len(data) < count:
            chunk = self.socket.recv(count - len(data))
            if not chunk:
                raise ConnectionError("the compositor closed the connection")
            data += chunk
        return data

    def roundtrip(self):
        """Sends a sync and reads events until it is done, noting the globals."""
        callback = self._new_id()
        self.send(DISPLAY_ID, SYNC, struct.pack("=I", callback))
        while True:
            object_id, word = struct.unpack("=II", self._read(8))
            payload = self._read((word >> 16) - 8)
            opcode = word & 0xFFFF
            if object_id == callback and opcode == DONE:
                return
            if object_id == DISPLAY_ID and opcode == ERROR:
                message = payload[12:].split(b"\0")[0].decode(errors="replace")
                raise ConnectionError(f"protocol error: {message}")
            if object_id == self.registry and opcode == GLOBAL:
                name, length = struct.unpack_from("=II", payload)
                interface = payload[8:8 + length - 1].decode()
                version, = struct.unpack_from("=I", payload, 8 + length + (-length % 4))
                self.globals[interface] = (name, version)

    def bind(self, interface, version):
        name, offered = self.globals[interface]
        object_id = self._new_id()
        self.send(self.registry, BIND, struct.pack("=I", name) + _string(interface)
                  + struct.pack("=II", min(version, offered), object_id))
        return object_id

    def close(self):
        self.socket.close()


class FakeInput:
    """org_kde_kwin_fake_input: keys by Linux key code, the pointer by position."""
    AUTHENTICATE, BUTTON, MOTION_ABSOLUTE, KEY = 0, 2, 9, 10

    def __init__(self, runtime_dir, display):
        self.wire = WaylandWire(runtime_dir, display)
        if "org_kde_kwin_fake_input" not in self.wire.globals:
            raise ConnectionError("the compositor offers no fake input")
        self.device = self.wire.bind("org_kde_kwin_fake_input", 4)
        self.wire.send(self.device, self.AUTHENTICATE, _string("Tallyfern tests") + _string("tests"))
        self.wire.roundtrip()

    def key(self, code, pressed):
        self.wire.send(self.device, self.KEY, struct.pack("=II", code, 1 if pressed else 0))
        self.wire.roundtrip()

    def click(self, x, y, button=0x110):
        self.wire.send(self.device, self.MOTION_ABSOLUTE, _fixed(x) + _fixed(y))
        for state in (1, 0):
            self.wire.send(self.device, self.BUTTON, struct.pack("=II", button, state))
        self.wire.roundtrip()

    def close(self):
        self.wire.close()
