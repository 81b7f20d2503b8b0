#!/usr/bin/env python3
"""Writes the server's share of every po/<language>.po into a C++ source: for
each language a JSON object from Korean text to its translation, holding only
the texts of the server and its dashboard. A new .po file is a new language
of the server, with no code change.

  EmbedCatalogues.py OUTPUT.cpp PO_FILE...
"""
import importlib.machinery
import importlib.util
import json
import os
import struct
import subprocess
import sys
import tempfile

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
DELIMITER = ")zvpo\""


def extraction():
    path = os.path.join(ROOT, "script", "update-translations")
    loader = importlib.machinery.SourceFileLoader("update_translations", path)
    spec = importlib.util.spec_from_loader(loader.name, loader)
    module = importlib.util.module_from_spec(spec)
    loader.exec_module(module)
    return module


def read_mo(path):
    with open(path, "rb") as f:
        data = f.read()
    order = "<" if struct.unpack("<I", data[:4])[0] == 0x950412DE else ">"
    count, originals, translations = struct.unpack(order + "3I", data[8:20])
    texts = {}
    for i in range(count):
        length, offset = struct.unpack(order + "2I", data[originals + 8 * i: originals + 8 * i + 8])
        key = data[offset: offset + length].decode("utf-8")
        length, offset = struct.unpack(order + "2I", data[translations + 8 * i: translations + 8 * i + 8])
        if key:
            texts[key] = data[offset: offset + length].decode("utf-8")
    return texts


def main():
    output, catalogues = sys.argv[1], sys.argv[2:]
    found = {}
    extractor = extraction()
    extractor.server_texts(found)
    entries = []
    for po in sorted(catalogues):
        language = os.path.splitext(os.path.basename(po))[0]
        with tempfile.TemporaryDirectory() as folder:
            mo = os.path.join(folder, "zarvo.mo")
            subprocess.run(["msgfmt", "--check", "-o", mo, po], check=True)
            texts = read_mo(mo)
        ours = {k: v for k, v in sorted(texts.items()) if k in found and v}
        text = json.dumps(ours, ensure_ascii=False, separators=(",", ":"))
        if DELIMITER in text:
            sys.exit(f"{po} holds the embedding's delimiter")
        entries.append(f'      {{"{language}", R"zvpo({text})zvpo"}},\n')
    source = (
        "// Made by server/EmbedCatalogues.py from po/; edit those.\n"
        '#include "server/ServerCatalogues.h"\n\n'
        "namespace ZarvoPlatform {\n\n"
        "const std::vector<EmbeddedCatalogue>& EmbeddedCatalogues() {\n"
        "  static const std::vector<EmbeddedCatalogue> all = {\n"
        + "".join(entries) +
        "  };\n  return all;\n}\n\n} // namespace ZarvoPlatform\n"
    )
    old = None
    if os.path.exists(output):
        with open(output, encoding="utf-8") as f:
            old = f.read()
    if old != source:
        with open(output, "w", encoding="utf-8") as f:
            f.write(source)
    return 0


if __name__ == "__main__":
    sys.exit(main())
