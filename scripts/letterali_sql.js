#!/usr/bin/env node
// Every SQL text written in the sources must reach the T-SQL check: each string literal of
// the sources that reads as SQL (adjacent literals joined, as the compiler joins them) must
// stand in some statement of the rehearsal engine's trace, its "%1" placeholders standing for
// anything. Fails on a literal no test traced, naming file and line, unless the exceptions
// file lists it with its reason; fails too on an exception that no longer names a literal.
// Usage: letterali_sql.js <sources folder> <trace folder or .jsonl file> [exceptions.tsv]
'use strict';
const fs = require('fs');
const path = require('path');

// Upper-case SQL words: a literal with one of them reads as SQL.
const INIZIO = new RegExp('^\\s*(SELECT|INSERT|UPDATE|DELETE|CREATE|ALTER|DROP|SET|IF OBJECT_ID|' +
    'EXEC|DECLARE)\\b');
const DENTRO = new RegExp('\\b(FROM|WHERE|JOIN|ORDER BY|GROUP BY|VALUES|INSERT INTO|SELECT|AND|OR|' +
    'IS NULL|IS NOT NULL|BETWEEN|LIKE|CASE WHEN|COALESCE|DESC|ASC)\\b');

function sorgenti(cartella) {
    const esito = [];
    for (const voce of fs.readdirSync(cartella, { withFileTypes: true })) {
        const p = path.join(cartella, voce.name);
        if (voce.isDirectory())
            esito.push(...sorgenti(p));
        else if (/\.(cpp|h)$/.test(voce.name))
            esito.push(p);
    }
    return esito.sort();
}

// The string literals of a C++ source, adjacent ones joined, with the line each starts on.
function letterali(testo) {
    const esito = [];
    let i = 0;
    let riga = 1;
    let corrente = null;
    const chiudi = () => {
        if (corrente)
            esito.push(corrente);
        corrente = null;
    };
    while (i < testo.length) {
        const c = testo[i];
        if (c === '\n') {
            ++riga;
            ++i;
            continue;
        }
        if (/\s/.test(c)) {
            ++i;
            continue;
        }
        if (testo.startsWith('//', i)) {
            i = testo.indexOf('\n', i);
            if (i < 0)
                break;
            continue;
        }
        if (testo.startsWith('/*', i)) {
            const fine = testo.indexOf('*/', i + 2);
            riga += (testo.slice(i, fine).match(/\n/g) || []).length;
            i = fine + 2;
            continue;
        }
        if (c === '\'') { // a character: skipped whole
            i += testo[i + 1] === '\\' ? 4 : 3;
            while (i < testo.length && testo[i - 1] !== '\'')
                ++i;
            chiudi();
            continue;
        }
        if (c === '"') {
            let j = i + 1;
            let valore = '';
            while (j < testo.length && testo[j] !== '"') {
                if (testo[j] === '\\') {
                    const e = testo[j + 1];
                    valore += { n: '\n', t: '\t', '\\': '\\', '"': '"', '\'': '\'' }[e] ?? e;
                    j += 2;
                } else {
                    valore += testo[j++];
                }
            }
            if (corrente)
                corrente.testo += valore;
            else
                corrente = { riga, testo: valore };
            i = j + 1;
            continue;
        }
        // u"..." and the like: the prefix belongs to the literal that follows.
        if (/[uUL]/.test(c) && testo[i + 1] === '"' && !/\w/.test(testo[i - 1] || '')) {
            ++i;
            continue;
        }
        chiudi();
        ++i;
    }
    chiudi();
    return esito;
}

function normale(t) {
    return t.replace(/\s+/g, ' ').trim();
}

function tracciate(argomento) {
    const file = fs.statSync(argomento).isDirectory()
        ? fs.readdirSync(argomento).filter((f) => f.endsWith('.jsonl'))
            .map((f) => path.join(argomento, f))
        : [argomento];
    const istruzioni = new Set();
    for (const f of file)
        for (const r of fs.readFileSync(f, 'utf8').split('\n'))
            if (r.trim())
                istruzioni.add(normale(JSON.parse(r)[0]));
    return [...istruzioni];
}

// The pieces between the placeholders all stand, in their order, in one traced statement.
function tracciato(frammento, istruzioni) {
    const pezzi = normale(frammento).split(/\s*%\d+\s*/).filter((p) => p);
    if (!pezzi.length)
        return true;
    return istruzioni.some((s) => {
        let da = 0;
        for (const p of pezzi) {
            const k = s.indexOf(p, da);
            if (k < 0)
                return false;
            da = k + p.length;
        }
        return true;
    });
}

function eccezioni(file) {
    if (!file)
        return [];
    return fs.readFileSync(file, 'utf8').split('\n')
        .filter((r) => r.trim() && !r.startsWith('#'))
        .map((r) => {
            const [sorgente, frammento, motivo] = r.split('\t');
            if (!motivo)
                throw new Error(`${file}: each exception is file, literal and reason: ${r}`);
            return { sorgente, frammento: normale(frammento), usata: false };
        });
}

function main() {
    const [cartella, traccia, fileEccezioni] = process.argv.slice(2);
    if (!cartella || !traccia) {
        console.error('usage: letterali_sql.js <sources folder> <trace> [exceptions.tsv]');
        process.exit(2);
    }
    const istruzioni = tracciate(traccia);
    const escluse = eccezioni(fileEccezioni);
    let sql = 0;
    const mancanti = [];
    for (const file of sorgenti(cartella)) {
        const relativo = path.relative(cartella, file);
        for (const l of letterali(fs.readFileSync(file, 'utf8'))) {
            if (!INIZIO.test(l.testo) && !DENTRO.test(l.testo))
                continue;
            ++sql;
            if (tracciato(l.testo, istruzioni))
                continue;
            const e = escluse.find((x) => x.sorgente === relativo &&
                x.frammento === normale(l.testo));
            if (e) {
                e.usata = true;
                continue;
            }
            mancanti.push(`${relativo}:${l.riga}: ${normale(l.testo)}`);
        }
    }
    for (const m of mancanti)
        console.log(`UNTRACED: ${m}`);
    const vecchie = escluse.filter((e) => !e.usata);
    for (const e of vecchie)
        console.log(`EXCEPTION NO LONGER NEEDED: ${e.sorgente}: ${e.frammento}`);
    console.log(`SQL literals: ${sql} in the sources, ${mancanti.length} untraced, ` +
        `${escluse.length - vecchie.length} listed as exceptions`);
    process.exit(mancanti.length || vecchie.length ? 1 : 0);
}

main();
