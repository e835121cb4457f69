#!/usr/bin/env python3
"""The exchange tests' independent reader and writer: openpyxl for XLSX, Python's csv module
for CSV. Rows travel as JSON, a list of rows, each a list of cells.

  sheet_tool.py read-xlsx FILE [SHEET]   prints the rows of the sheet (the first by default)
  sheet_tool.py read-csv FILE            prints the rows of a UTF-8 CSV (byte-order mark allowed)
  sheet_tool.py write-xlsx FILE SPEC     writes a workbook; SPEC is a JSON file:
      {"sheets": [{"title": "...", "rows": [[cell, ...], ...]}], "date1904": false}
      a cell is a text, null, or {"number": 1.5}, {"date": "2026-12-14", "format": "..."},
      {"bool": true}
  sheet_tool.py write-csv FILE SPEC      {"encoding": "gb18030", "delimiter": ",", "rows": [...]}
  sheet_tool.py replace-parts FILE SPEC  rewrites the zip FILE with some entries replaced or added:
      {"source": "in.xlsx", "parts": [{"name": "xl/worksheets/sheet1.xml", "prefix": "...",
        "repeat": "...", "times": 1000000, "suffix": "..."}]}  (streamed, so parts may be huge)

Cells read back are texts, or {"type": name, "value": text} for anything that is not a text,
so that a comparison with expected texts shows it. Empty cells at the end of a row are dropped.
"""
import csv
import datetime
import json
import re
import sys

import zipfile

import openpyxl


def trimmed(row):
    row = list(row)
    while row and row[-1] in (None, ""):
        row.pop()
    return row


def ooxml_text(text):
    # Characters XML cannot hold are written _xHHHH_; spreadsheet programs read them back as
    # the character, openpyxl leaves that to its caller.
    return re.sub(r"_x([0-9A-Fa-f]{4})_", lambda m: chr(int(m.group(1), 16)), text)


def as_json_cell(value):
    if value is None:
        return ""
    if isinstance(value, str):
        return ooxml_text(value)
    return {"type": type(value).__name__, "value": str(value)}


def read_xlsx(path, sheet=None):
    workbook = openpyxl.load_workbook(path, read_only=True)
    worksheet = workbook[sheet] if sheet else workbook.worksheets[0]
    rows = [trimmed(as_json_cell(v) for v in row) for row in worksheet.iter_rows(values_only=True)]
    workbook.close()
    return rows


def read_csv(path):
    with open(path, encoding="utf-8-sig", newline="") as f:
        return [trimmed(row) for row in csv.reader(f)]


def spec_cell(cell, target):
    if isinstance(cell, dict):
        if "number" in cell:
            target.value = cell["number"]
        elif "date" in cell:
            target.value = datetime.date.fromisoformat(cell["date"])
        elif "bool" in cell:
            target.value = cell["bool"]
        if "format" in cell:
            target.number_format = cell["format"]
    else:
        target.value = cell


def write_xlsx(path, spec):
    workbook = openpyxl.Workbook()
    workbook.remove(workbook.active)
    if spec.get("date1904"):
        workbook.epoch = openpyxl.utils.datetime.CALENDAR_MAC_1904
    for sheet in spec["sheets"]:
        worksheet = workbook.create_sheet(sheet["title"])
        for r, row in enumerate(sheet["rows"], start=1):
            for c, cell in enumerate(row, start=1):
                if cell is not None:
                    spec_cell(cell, worksheet.cell(row=r, column=c))
    workbook.save(path)


def write_csv(path, spec):
    with open(path, "w", encoding=spec["encoding"], newline="") as f:
        writer = csv.writer(f, delimiter=spec.get("delimiter", ","))
        writer.writerows(spec["rows"])


def replace_parts(path, spec):
    parts = {part["name"]: part for part in spec["parts"]}
    with zipfile.ZipFile(spec["source"]) as source, \
            zipfile.ZipFile(path, "w", zipfile.ZIP_DEFLATED, allowZip64=True) as target:
        for item in source.infolist():
            if item.filename not in parts:
                target.writestr(item, source.read(item.filename))
        for name, part in parts.items():
            with target.open(name, "w", force_zip64=True) as entry:
                entry.write(part.get("prefix", "").encode())
                chunk = part.get("repeat", "").encode() * 4096
                times = part.get("times", 0)
                for _ in range(times // 4096):
                    entry.write(chunk)
                entry.write(part.get("repeat", "").encode() * (times % 4096))
                entry.write(part.get("suffix", "").encode())


def main():
    command, path = sys.argv[1], sys.argv[2]
    if command == "read-xlsx":
        json.dump(read_xlsx(path, sys.argv[3] if len(sys.argv) > 3 else None), sys.stdout)
    elif command == "read-csv":
        json.dump(read_csv(path), sys.stdout)
    else:
        with open(sys.argv[3], encoding="utf-8") as f:
            spec = json.load(f)
        {"write-xlsx": write_xlsx, "write-csv": write_csv, "replace-parts": replace_parts}[command](path, spec)


if __name__ == "__main__":
    main()
