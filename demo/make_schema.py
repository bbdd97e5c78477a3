#!/usr/bin/env python3
"""Builds host_schema.sql from host_tables.tsv and host_indexes.tsv.

host_tables.tsv lists one host column a line: table, column, type, width, pk, db.
  type   varchar, decimal, smallint, int, bigint, date, datetime
  width  the length of a varchar, "precision,scale" of a decimal, "identity" for the
         identity column of an integer type (a plain integer here: the embedded engine has
         no identity), empty otherwise; "?" for a varchar or decimal whose width on the host
         is not known, declared varchar(255) or decimal(26,6) (the 20 integer digits of the
         suite's own decimals)
  pk     Y = primary key column (key order = line order), I = column of the table's
         plain lookup index IX_<table> (index order = line order)
  db     system (qSYS), common (common archives), company (company database)

host_indexes.tsv lists the further indexes of a table, one a line: table, name,
columns (comma-separated, in index order), for the scans that read a table in
another order than its key.

The output has one section per database, introduced by "-- @database <name>",
one CREATE TABLE per table followed by its CREATE INDEX statements, each
statement ending with ";" at the end of its line. Text columns compare without
regard to case, as on the host's servers.

Usage: make_schema.py [input.tsv] [output.sql] [indexes.tsv]
"""

import sys
from collections import OrderedDict
from pathlib import Path

HERE = Path(__file__).resolve().parent
SECTIONS = (("system", "sistema"), ("common", "comune"), ("company", "azienda"))
TYPES = {"varchar", "decimal", "smallint", "int", "bigint", "date", "datetime"}
TABLE_PREFIX = {"system": ("TS_",), "common": ("CA_",),
                "company": ("MG_", "CO_", "PZ_", "VN_", "OR_", "CG_", "DB_")}


class SchemaError(Exception):
    pass


def read_tsv(path, expected_header):
    """Yields (line number, fields) of the data lines of a tab-separated file whose first
    line is expected_header; blank lines and lines starting with # are skipped."""
    header = None
    with open(path, encoding="utf-8") as f:
        for number, line in enumerate(f, 1):
            line = line.rstrip("\n")
            if not line.strip() or line.startswith("#"):
                continue
            fields = line.split("\t")
            if header is None:
                header = fields
                if header != expected_header:
                    raise SchemaError(f"{path}:{number}: unexpected header {header}")
                continue
            if len(fields) != len(expected_header):
                raise SchemaError(
                    f"{path}:{number}: expected {len(expected_header)} fields, got {len(fields)}")
            yield number, fields


def read_columns(path):
    """Returns {db: {table: [(column, type, width, pk)]}} in file order."""
    tables = {db: OrderedDict() for db, _ in SECTIONS}
    seen = set()
    for number, fields in read_tsv(path, ["table", "column", "type", "width", "pk", "db"]):
        table, column, type_, width, pk, db = fields
        where = f"{path}:{number}: {table}.{column}"
        if db not in tables:
            raise SchemaError(f"{where}: unknown database {db!r}")
        if not table.startswith(TABLE_PREFIX[db]):
            raise SchemaError(f"{where}: table does not belong to database {db}")
        if type_ not in TYPES:
            raise SchemaError(f"{where}: unknown type {type_!r}")
        if pk not in ("", "Y", "I"):
            raise SchemaError(f"{where}: pk must be Y, I or empty")
        key = (table.upper(), column.lower())
        if key in seen:
            raise SchemaError(f"{where}: column listed twice")
        seen.add(key)
        tables[db].setdefault(table, []).append((column, type_, width, pk))
    return tables


def read_indexes(path, tables):
    """Returns {table: [(name, [columns])]} in file order."""
    indexes = {}
    columns_of = {}
    for db_tables in tables.values():
        for table, columns in db_tables.items():
            columns_of[table.upper()] = (table, {c.lower(): c for c, _, _, _ in columns})
    names = set()
    for number, fields in read_tsv(path, ["table", "index", "columns"]):
        table, name, listed = fields
        where = f"{path}:{number}: {name}"
        if table.upper() not in columns_of:
            raise SchemaError(f"{where}: unknown table {table!r}")
        table, known = columns_of[table.upper()]
        if name.upper() in names or name.upper() == f"IX_{table}".upper():
            raise SchemaError(f"{where}: index name used twice")
        names.add(name.upper())
        columns = [c.strip() for c in listed.split(",")]
        if not all(columns):
            raise SchemaError(f"{where}: empty column name")
        for column in columns:
            if column.lower() not in known:
                raise SchemaError(f"{where}: {table} has no column {column!r}")
        if len({c.lower() for c in columns}) != len(columns):
            raise SchemaError(f"{where}: column listed twice")
        indexes.setdefault(table, []).append((name, [known[c.lower()] for c in columns]))
    return indexes


UNKNOWN = "?"
UNKNOWN_VARCHAR = "255"
UNKNOWN_DECIMAL = "26,6"


def sql_type(column, type_, width):
    if width == UNKNOWN:
        if type_ == "varchar":
            width = UNKNOWN_VARCHAR
        elif type_ == "decimal":
            width = UNKNOWN_DECIMAL
        else:
            raise SchemaError(f"{column}: only a varchar or a decimal has an unknown width")
    if type_ == "varchar":
        if not width.isdigit():
            raise SchemaError(f"{column}: varchar needs a length")
        return f"varchar({width}) COLLATE NOCASE"
    if type_ == "decimal":
        precision, _, scale = width.partition(",")
        if not (precision.isdigit() and scale.isdigit()):
            raise SchemaError(f"{column}: decimal needs precision,scale")
        return f"decimal({precision},{scale})"
    if width not in ("", "identity") or (width and type_ not in ("smallint", "int", "bigint")):
        raise SchemaError(f"{column}: {type_} takes no width {width!r}")
    return type_


def create_table(table, columns):
    key = [c for c, _, _, pk in columns if pk == "Y"]
    lines = []
    for column, type_, width, pk in columns:
        definition = f"    {column} {sql_type(column, type_, width)}"
        if pk == "Y":
            definition += " NOT NULL"
        lines.append(definition)
    if key:
        lines.append(f"    PRIMARY KEY ({', '.join(key)})")
    body = ",\n".join(lines)
    return f"CREATE TABLE {table} (\n{body}\n);"


def create_index(table, columns):
    indexed = [c for c, _, _, pk in columns if pk == "I"]
    if not indexed:
        return None
    return f"CREATE INDEX IX_{table} ON {table} ({', '.join(indexed)});"


def render(tables, indexes, source_names):
    out = [
        "-- Host tables and columns used by the suite, for the embedded engine.",
        f"-- Generated by make_schema.py from {' and '.join(source_names)}: edit those files, "
        "not this one.",
    ]
    for db, section in SECTIONS:
        out.append(f"-- @database {section}")
        for table in sorted(tables[db]):
            columns = tables[db][table]
            out.append(create_table(table, columns))
            index = create_index(table, columns)
            if index:
                out.append(index)
            for name, indexed in indexes.get(table, []):
                out.append(f"CREATE INDEX {name} ON {table} ({', '.join(indexed)});")
    return "\n".join(out) + "\n"


def main(argv):
    source = Path(argv[1]) if len(argv) > 1 else HERE / "host_tables.tsv"
    target = Path(argv[2]) if len(argv) > 2 else HERE / "host_schema.sql"
    index_source = Path(argv[3]) if len(argv) > 3 else HERE / "host_indexes.tsv"
    try:
        tables = read_columns(source)
        indexes = read_indexes(index_source, tables)
        text = render(tables, indexes, [source.name, index_source.name])
    except SchemaError as e:
        print(f"make_schema: {e}", file=sys.stderr)
        return 1
    target.write_text(text, encoding="utf-8")
    counts = ", ".join(f"{section} {len(tables[db])}" for db, section in SECTIONS)
    print(f"make_schema: wrote {target.name} ({counts} tables)")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
