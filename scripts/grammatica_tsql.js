#!/usr/bin/env node
// Parses every statement text the rehearsal engine traced with the T-SQL grammar; fails on a
// text that does not parse, on SQLite's "||", on a function SQL Server does not have, and on
// what nomi_tsql.js finds against the tables in scope (demo/host_tables.tsv,
// demo/suite_tables.sql, the tables the traced statements create) and the kinds of the values
// bound to the statement's markers.
// Usage: grammatica_tsql.js <trace folder or .jsonl file>...
'use strict';
const fs = require('fs');
const path = require('path');
const { ANTLRInputStream, CommonTokenStream } = require('antlr4ts');
const { PredictionMode } = require('antlr4ts/atn/PredictionMode');
const { CaseChangingStream } = require('antlr4ts-sql/dist/src/models/CaseChangingStream');
const { TSqlLexer } = require('antlr4ts-sql/dist/src/grammar-output/tsql/TSqlLexer');
const { TSqlParser } = require('antlr4ts-sql/dist/src/grammar-output/tsql/TSqlParser');
const nomi = require('./nomi_tsql');

function funzioniNote() {
    const file = path.join(__dirname, 'funzioni_tsql.txt');
    return new Set(fs.readFileSync(file, 'utf8').split('\n')
        .map((r) => r.replace(/#.*/, '').trim().toUpperCase()).filter((r) => r));
}

function fileDiTraccia(argomento) {
    if (fs.statSync(argomento).isDirectory())
        return fs.readdirSync(argomento).filter((f) => f.endsWith('.jsonl')).sort()
            .map((f) => path.join(argomento, f));
    return [argomento];
}

// The "?" markers as parameters, outside quoted texts and names; the "||" found there.
function conParametri(sql) {
    let esito = '';
    let n = 0;
    let barre = false;
    for (let i = 0; i < sql.length; ++i) {
        const c = sql[i];
        const chiusura = { "'": "'", '"': '"', '[': ']' }[c];
        if (chiusura) {
            let j = i + 1;
            for (; j < sql.length; ++j) {
                if (sql[j] === chiusura) {
                    if (sql[j + 1] === chiusura) { ++j; continue; }
                    break;
                }
            }
            esito += sql.slice(i, j + 1);
            i = j;
        } else if (c === '?') {
            esito += '@p' + (++n);
        } else {
            if (c === '|' && sql[i + 1] === '|')
                barre = true;
            esito += c;
        }
    }
    return { testo: esito, barre };
}

function analizza(sql, sll) {
    const errori = [];
    const ascolto = {
        syntaxError: (_r, _s, riga, colonna, messaggio) =>
            errori.push(`${riga}:${colonna} ${messaggio.length > 160 ? messaggio.slice(0, 160) + '...' : messaggio}`),
    };
    const lexer = new TSqlLexer(new CaseChangingStream(new ANTLRInputStream(sql), true));
    lexer.removeErrorListeners();
    lexer.addErrorListener(ascolto);
    const parser = new TSqlParser(new CommonTokenStream(lexer));
    parser.removeErrorListeners();
    parser.addErrorListener(ascolto);
    if (sll)
        parser.interpreter.setPredictionMode(PredictionMode.SLL);
    const albero = parser.tsql_file();
    return { albero, errori, tokens: parser.inputStream.getTokens() };
}

// The names of the functions called that the grammar does not know as built-ins.
function funzioniChiamate(albero, sql) {
    const nomi = [];
    const visita = (nodo) => {
        if (!nodo)
            return;
        if (nodo.constructor.name === 'Scalar_function_nameContext' && nodo.start && nodo.stop)
            nomi.push(sql.slice(nodo.start.startIndex, nodo.stop.stopIndex + 1));
        for (let i = 0; i < (nodo.childCount || 0); ++i)
            visita(nodo.getChild(i));
    };
    visita(albero);
    return nomi;
}

function main() {
    const argomenti = process.argv.slice(2);
    if (!argomenti.length) {
        console.error('usage: grammatica_tsql.js <trace folder or file>...');
        process.exit(2);
    }
    // Each statement with the kinds of the values its runs bound, where one was a text.
    const istruzioni = new Map();
    for (const a of argomenti) {
        for (const file of fileDiTraccia(a)) {
            for (const riga of fs.readFileSync(file, 'utf8').split('\n')) {
                if (!riga.trim())
                    continue;
                const [sql, tipi] = JSON.parse(riga);
                if (!istruzioni.has(sql))
                    istruzioni.set(sql, new Set());
                if (tipi)
                    istruzioni.get(sql).add(tipi);
            }
        }
    }
    if (!istruzioni.size) {
        console.error('no statement traced: did the tests run on the rehearsal engine?');
        process.exit(1);
    }
    const note = funzioniNote();
    const demo = path.join(__dirname, '..', 'demo');
    const schema = nomi.schemaHost(path.join(demo, 'host_tables.tsv'));
    // The suite's own tables, as it creates them (a test writes the file from the code).
    const tabelleSuite = fs.readFileSync(path.join(demo, 'suite_tables.sql'), 'utf8').split('\n')
        .filter((r) => r.trim() && !r.startsWith('--'));
    for (const sql of tabelleSuite) {
        const esito = analizza(sql, true);
        if (esito.errori.length || nomi.controlla(schema, esito.albero, sql, esito.tokens).length) {
            console.error(`demo/suite_tables.sql: a statement refused: ${sql}`);
            process.exit(1);
        }
        nomi.applicaDdl(schema, esito.albero, sql);
    }
    // Every text parsed first: the tables the statements create are in scope for all of them;
    // the host's and the suite's keep the columns their files give them.
    const fissate = new Set(schema.tabelle.keys());
    const analisi = [...istruzioni.keys()].sort().map((sql) => {
        const { testo, barre } = conParametri(sql);
        let esito = analizza(testo, true);
        if (esito.errori.length)
            esito = analizza(testo, false);
        if (!esito.errori.length)
            nomi.applicaDdl(schema, esito.albero, testo, fissate);
        return { sql, testo, barre, esito };
    });
    let rifiutate = 0;
    for (const { sql, testo, barre, esito } of analisi) {
        const problemi = [];
        if (barre)
            problemi.push('"||" is SQLite\'s concatenation, not SQL Server\'s');
        problemi.push(...esito.errori);
        if (!esito.errori.length) {
            for (const nome of funzioniChiamate(esito.albero, testo)) {
                const semplice = nome.replace(/^.*\./, '').replace(/^\[|\]$/g, '').toUpperCase();
                if (!note.has(semplice))
                    problemi.push(`unknown function ${nome}`);
            }
            problemi.push(...nomi.controlla(schema, esito.albero, testo, esito.tokens,
                [...istruzioni.get(sql)]));
        }
        if (problemi.length) {
            ++rifiutate;
            console.log(`REFUSED: ${sql}`);
            for (const p of problemi)
                console.log(`    ${p}`);
        }
    }
    console.log(`T-SQL grammar: ${istruzioni.size} distinct statements checked, ${rifiutate} refused`);
    process.exit(rifiutate ? 1 : 0);
}

main();
