// Names and types of a parsed T-SQL statement against the tables it reaches: every column
// resolves to a table or alias in scope, and what the server refuses although it parses
// (a nullable key column, an aggregate beside a bare column, GROUP BY by position, ORDER BY in
// a subquery without TOP, conflicting table hints, a date written as text...) is named.
'use strict';
const fs = require('fs');

// One column: type in lower case, width of a text, nullable.
function colonna(nome, tipo, larghezza, nulla) {
    return { nome, tipo: tipo.toLowerCase(), larghezza, nulla };
}

class Schema {
    constructor() {
        this.tabelle = new Map();
    }

    tabella(nome) {
        return this.tabelle.get(nome.toLowerCase());
    }

    aggiungiColonna(tabella, c) {
        const chiave = tabella.toLowerCase();
        if (!this.tabelle.has(chiave))
            this.tabelle.set(chiave, { nome: tabella, colonne: new Map() });
        this.tabelle.get(chiave).colonne.set(c.nome.toLowerCase(), c);
    }
}

// The host's tables as demo/host_tables.tsv lists them; the server's catalogue views.
function schemaHost(file) {
    const schema = new Schema();
    let intestazione = null;
    for (const riga of fs.readFileSync(file, 'utf8').split('\n')) {
        if (!riga.trim() || riga.startsWith('#'))
            continue;
        const campi = riga.split('\t');
        if (!intestazione) {
            intestazione = campi;
            continue;
        }
        const campo = (n) => campi[intestazione.indexOf(n)] || '';
        schema.aggiungiColonna(campo('table'), colonna(campo('column'), campo('type'),
            campo('width'), campo('pk') !== 'Y'));
    }
    const catalogo = {
        'INFORMATION_SCHEMA.TABLES': ['TABLE_CATALOG', 'TABLE_SCHEMA', 'TABLE_NAME', 'TABLE_TYPE'],
        'INFORMATION_SCHEMA.COLUMNS': ['TABLE_CATALOG', 'TABLE_SCHEMA', 'TABLE_NAME',
            'COLUMN_NAME', 'ORDINAL_POSITION', 'COLUMN_DEFAULT', 'IS_NULLABLE', 'DATA_TYPE',
            'CHARACTER_MAXIMUM_LENGTH', 'NUMERIC_PRECISION', 'NUMERIC_SCALE', 'COLLATION_NAME'],
        'INFORMATION_SCHEMA.TABLE_CONSTRAINTS': ['CONSTRAINT_CATALOG', 'CONSTRAINT_SCHEMA',
            'CONSTRAINT_NAME', 'TABLE_CATALOG', 'TABLE_SCHEMA', 'TABLE_NAME', 'CONSTRAINT_TYPE'],
        'INFORMATION_SCHEMA.KEY_COLUMN_USAGE': ['CONSTRAINT_NAME', 'TABLE_SCHEMA', 'TABLE_NAME',
            'COLUMN_NAME', 'ORDINAL_POSITION'],
        'sys.databases': ['name', 'database_id', 'collation_name', 'compatibility_level',
            'state_desc', 'user_access_desc', 'snapshot_isolation_state',
            'snapshot_isolation_state_desc', 'is_read_committed_snapshot_on', 'is_read_only'],
        'sys.dm_exec_sessions': ['session_id', 'transaction_isolation_level', 'login_name',
            'database_id'],
        'sys.objects': ['name', 'object_id', 'schema_id', 'type', 'type_desc'],
        'sys.tables': ['name', 'object_id', 'schema_id', 'type'],
        'sys.columns': ['object_id', 'name', 'column_id', 'system_type_id', 'max_length',
            'precision', 'scale', 'is_nullable', 'is_identity'],
        'sys.identity_columns': ['object_id', 'name', 'column_id', 'seed_value',
            'increment_value', 'last_value'],
    };
    for (const [vista, colonne] of Object.entries(catalogo))
        for (const c of colonne)
            schema.aggiungiColonna(vista, colonna(c, 'nvarchar', '128', true));
    return schema;
}

// SQL Server's types, as a column or a CAST may name them.
const TIPI = new Set(['bigint', 'int', 'integer', 'smallint', 'tinyint', 'bit', 'decimal', 'dec',
    'numeric', 'money', 'smallmoney', 'float', 'real', 'char', 'varchar', 'nchar', 'nvarchar',
    'date', 'datetime', 'datetime2', 'smalldatetime', 'time', 'datetimeoffset',
    'uniqueidentifier', 'binary', 'varbinary']);
const TIPI_DATA = new Set(['date', 'datetime', 'datetime2', 'smalldatetime', 'datetimeoffset']);
const TIPI_NUMERO = new Set(['bigint', 'int', 'integer', 'smallint', 'tinyint', 'bit', 'decimal',
    'dec', 'numeric', 'money', 'smallmoney', 'float', 'real']);
// The procedures a statement may run.
const PROCEDURE = new Set(['sp_getapplock', 'sp_releaseapplock']);
// Table hints that say how rows are locked or read, and which of them exclude each other.
const ISOLAMENTO = {
    NOLOCK: 'READUNCOMMITTED', READUNCOMMITTED: 'READUNCOMMITTED', READCOMMITTED: 'READCOMMITTED',
    READCOMMITTEDLOCK: 'READCOMMITTED', REPEATABLEREAD: 'REPEATABLEREAD', HOLDLOCK: 'SERIALIZABLE',
    SERIALIZABLE: 'SERIALIZABLE', SNAPSHOT: 'SNAPSHOT', READPAST: 'READPAST',
};
const GRANA = new Set(['ROWLOCK', 'PAGLOCK', 'TABLOCK', 'TABLOCKX']);
const MODO = new Set(['UPDLOCK', 'XLOCK']);
const NOTI = new Set([...Object.keys(ISOLAMENTO), ...GRANA, ...MODO, 'NOWAIT', 'FORCESEEK',
    'FORCESCAN', 'NOEXPAND', 'INDEX']);

function tipo(nodo) {
    return nodo.constructor.name.replace(/Context$/, '');
}

function figli(nodo) {
    const l = [];
    for (let i = 0; i < (nodo.childCount || 0); ++i)
        l.push(nodo.getChild(i));
    return l;
}

// The nodes of a kind under nodo, not looking inside the kinds named in `fermo`.
// The nodes below nodo of one of the kinds tipi (a set of kinds, or a test of a node), not
// looking inside the kinds fermo.
function trova(nodo, tipi, fermo = new Set()) {
    const esito = [];
    const scelto = typeof tipi === 'function' ? tipi : (n) => tipi.has(tipo(n));
    const visita = (n, radice) => {
        const t = tipo(n);
        if (!radice && fermo.has(t))
            return;
        if (scelto(n))
            esito.push(n);
        for (const f of figli(n))
            visita(f, false);
    };
    visita(nodo, true);
    return esito;
}

function antenato(nodo, t) {
    for (let n = nodo.parent; n; n = n.parent)
        if (tipo(n) === t)
            return n;
    return null;
}

// The node itself where it only wraps one other (an expression that is a column, say).
function nucleo(nodo) {
    let n = nodo;
    const foglie = new Set(['Full_column_name', 'Constant']);
    while (n.childCount === 1 && !n.getChild(0).symbol && !foglie.has(tipo(n)))
        n = n.getChild(0);
    return n;
}

// A name as the server reads it: brackets off; a double-quoted name is a name too.
function nomeDi(sql, id) {
    const t = sql.slice(id.start.startIndex, id.stop.stopIndex + 1);
    if ((t.startsWith('[') && t.endsWith(']')) || (t.startsWith('"') && t.endsWith('"')))
        return t.slice(1, -1);
    return t;
}

const SOTTO = new Set(['Subquery', 'Derived_table']);

class Controllo {
    constructor(schema, sql) {
        this.schema = schema;
        this.sql = sql;
        this.problemi = [];
        this.risolte = new Map(); // Full_column_name node -> column
        this.parametriData = new Map(); // number of a "?" marker -> the date column it meets
    }

    nome(id) {
        return nomeDi(this.sql, id);
    }

    testo(nodo) {
        if (!nodo.start || !nodo.stop)
            return '';
        return this.sql.slice(nodo.start.startIndex, nodo.stop.stopIndex + 1);
    }

    normale(nodo) {
        return this.testo(nodo).replace(/[[\]\s]/g, '').toLowerCase();
    }

    rifiuta(messaggio) {
        if (!this.problemi.includes(messaggio))
            this.problemi.push(messaggio);
    }

    // A table named in a statement: its columns, or null for a table of no known schema.
    colonneTabella(nodoNome) {
        const ids = trova(nodoNome, new Set(['Id'])).filter((i) => i.parent === nodoNome);
        let semplice = this.nome(ids[ids.length - 1]);
        // The server's catalogue views by their schema; any other table by its name.
        const schemaVista = ids.length > 1 ? this.nome(ids[ids.length - 2]) : '';
        if (/^(sys|information_schema)$/i.test(schemaVista))
            semplice = `${schemaVista}.${semplice}`;
        const t = this.schema.tabella(semplice);
        if (!t) {
            this.rifiuta(`no table ${semplice} in the schema`);
            return { nome: semplice, colonne: null };
        }
        return { nome: t.nome, colonne: t.colonne };
    }

    // The sources of a FROM: each alias (or table name) with its columns.
    sorgenti(tableSources, ambito, ambitoEsterno) {
        for (const item of trova(tableSources, new Set(['Table_source_item']), SOTTO)) {
            const alias = item.as_table_alias();
            const nomeAlias = alias ? this.nome(alias.table_alias().id()) : null;
            const conSuggerimenti = item.table_name_with_hint();
            if (conSuggerimenti) {
                const t = this.colonneTabella(conSuggerimenti.table_name());
                ambito.aggiungi(nomeAlias || t.nome, t.colonne);
                for (const h of trova(conSuggerimenti, new Set(['With_table_hints'])))
                    this.suggerimenti(h);
                if (alias && alias.table_alias().with_table_hints())
                    this.suggerimenti(alias.table_alias().with_table_hints());
            } else if (item.derived_table()) {
                const uscita = this.select(item.derived_table().subquery().select_statement(),
                    ambitoEsterno, true);
                ambito.aggiungi(nomeAlias || '', uscita);
            } else {
                ambito.aggiungi(nomeAlias || '', null);
            }
        }
        // The join conditions, once every source is known.
        for (const on of trova(tableSources, new Set(['Join_on']), SOTTO))
            this.visita(on.search_condition(), ambito);
    }

    risolvi(fcn, ambito) {
        const ids = fcn.id();
        const colonnaId = ids[ids.length - 1];
        const c = this.nome(colonnaId);
        if (ids.length > 1) {
            const q = this.nome(ids[ids.length - 2]);
            const s = ambito.sorgente(q);
            if (!s) {
                this.rifiuta(`${this.testo(fcn)}: no table or alias ${q} in scope`);
                return null;
            }
            if (!s.colonne)
                return null;
            const trovata = s.colonne.get(c.toLowerCase());
            if (!trovata)
                this.rifiuta(`${this.testo(fcn)}: ${q} has no column ${c}`);
            return trovata || null;
        }
        for (let a = ambito; a; a = a.padre) {
            const candidati = a.conColonna(c);
            const note = candidati.filter((s) => s.colonne);
            if (note.length > 1)
                this.rifiuta(`${c}: ambiguous between ${note.map((s) => s.alias).join(', ')}`);
            if (candidati.length)
                return candidati[0].colonne ? candidati[0].colonne.get(c.toLowerCase()) : null;
            if (a.aliasColonne.has(c.toLowerCase()))
                return null;
        }
        if (this.testo(colonnaId).startsWith('"'))
            this.rifiuta(`${this.testo(colonnaId)}: a double-quoted name, no column of the ` +
                'tables in scope (a text is in single quotes)');
        else if (/^(true|false)$/i.test(c))
            this.rifiuta(`${c}: SQL Server has no boolean constant, and no such column in scope`);
        else
            this.rifiuta(`${c}: no column of the tables in scope${ambito.descrizione()}`);
        return null;
    }

    // Walks an expression or statement part with the names of `ambito`.
    visita(nodo, ambito) {
        if (!nodo)
            return;
        switch (tipo(nodo)) {
        case 'Select_statement':
            this.select(nodo, ambito, antenato(nodo, 'Subquery') !== null);
            return;
        case 'Full_column_name':
            this.risolte.set(nodo, this.risolvi(nodo, ambito));
            return;
        case 'Insert_statement':
            this.inserimento(nodo, ambito);
            return;
        case 'Update_statement':
            this.aggiornamento(nodo, ambito);
            return;
        case 'Delete_statement':
            this.cancellazione(nodo, ambito);
            return;
        case 'Create_table':
            this.creazione(nodo);
            return;
        case 'Alter_table':
            this.modifica(nodo);
            return;
        case 'Data_type':
            this.tipoDati(nodo);
            return;
        case 'Execute_body':
        case 'Execute_body_batch':
            this.procedura(nodo);
            break;
        case 'Set_special':
            this.impostazione(nodo);
            break;
        default:
            break;
        }
        for (const f of figli(nodo))
            this.visita(f, ambito);
        switch (tipo(nodo)) {
        case 'SCALAR_FUNCTION':
            if (/^iif$/i.test(this.testo(nodo.scalar_function_name())))
                this.rifiuta(`${this.testo(nodo)}: IIF takes a condition first`);
            break;
        case 'CONVERT':
            this.conversione(nodo);
            break;
        case 'Predicate':
            this.confronto(nodo);
            break;
        default:
            break;
        }
    }

    // A SELECT with its ORDER BY; the names of its result columns (null: unknown).
    select(nodo, ambitoEsterno, sottoquery) {
        const qe = nodo.query_expression();
        // Its SELECT blocks (those of each branch of a UNION): the nodes holding a select list.
        const blocchi = trova(qe, (n) => typeof n.select_list === 'function', SOTTO);
        let prima = null;
        for (const qs of blocchi) {
            const r = this.specifica(qs, ambitoEsterno);
            if (!prima)
                prima = r;
        }
        const ordine = nodo.order_by_clause() || qe.order_by_clause();
        if (ordine && prima) {
            const qs = blocchi[0];
            if (sottoquery && !qs.top_clause() && !ordine._offset_exp)
                this.rifiuta(`${this.testo(ordine)} in a subquery without TOP`);
            const ambitoOrdine = prima.ambito.figlio();
            for (const a of prima.alias)
                ambitoOrdine.aliasColonne.add(a);
            const distinct = qs.DISTINCT() !== undefined;
            for (const e of ordine.order_by_expression()) {
                this.visita(e, ambitoOrdine);
                const voce = this.normale(e.expression());
                if ((distinct || blocchi.length > 1) && !prima.espressioni.has(voce) &&
                    !prima.alias.has(voce) && !prima.alias.has(voce.replace(/^.*\./, '')))
                    this.rifiuta(`ORDER BY ${this.testo(e.expression())}: not a selected column ` +
                        `of a ${distinct ? 'SELECT DISTINCT' : 'UNION'}`);
                this.raggruppata(e, prima);
            }
        }
        return prima ? prima.uscita : null;
    }

    specifica(qs, ambitoEsterno) {
        const ambito = new Ambito(ambitoEsterno);
        if (qs.table_sources())
            this.sorgenti(qs.table_sources(), ambito, ambitoEsterno);
        const alias = new Set();
        const espressioni = new Set();
        let uscita = new Map();
        let uscitaIgnota = false; // a "*" over a source of unknown columns
        for (const elem of qs.select_list().select_list_elem()) {
            this.visita(elem, ambito);
            if (elem.asterisk()) {
                const q = elem.asterisk().table_name();
                const qualificata = q ? this.nome(q.id()[q.id().length - 1]).toLowerCase() : null;
                for (const s of ambito.sorgenti) {
                    if (qualificata && s.alias.toLowerCase() !== qualificata)
                        continue;
                    if (!s.colonne)
                        uscitaIgnota = true;
                    for (const [k, v] of s.colonne || [])
                        uscita.set(k, v);
                }
                continue;
            }
            const ce = elem.column_elem();
            const ee = elem.expression_elem();
            const aliasNodo = ce ? ce.as_column_alias()
                : ee ? ee.as_column_alias() || ee.column_alias() : null;
            const espressione = ce ? ce.full_column_name() : ee ? ee.expression() : null;
            if (espressione)
                espressioni.add(this.normale(espressione));
            let n = aliasNodo ? this.testo(aliasNodo).replace(/^as\s+/i, '') : null;
            if (!n && ce && ce.full_column_name())
                n = this.nome(ce.full_column_name().id()[ce.full_column_name().id().length - 1]);
            if (n) {
                n = n.replace(/^[["']|[\]"']$/g, '');
                alias.add(n.toLowerCase());
                const tipoColonna = ce && ce.full_column_name()
                    ? this.risolte.get(ce.full_column_name()) : null;
                uscita.set(n.toLowerCase(), tipoColonna || colonna(n, '', '', true));
            }
        }
        for (const c of qs.search_condition())
            this.visita(c, ambito);
        const gruppi = qs.group_by_item();
        for (const g of gruppi) {
            this.visita(g, ambito);
            if (!trova(g, new Set(['Full_column_name']), SOTTO).length)
                this.rifiuta(`GROUP BY ${this.testo(g)}: an item with no column (by position?)`);
        }
        if (uscitaIgnota)
            uscita = null;
        const r = { ambito, alias, espressioni, uscita, gruppi, qs };
        r.aggregata = gruppi.length > 0 ||
            trova(qs.select_list(), new Set(['Aggregate_windowed_function']), SOTTO)
                .some((a) => !a.over_clause());
        for (const elem of qs.select_list().select_list_elem())
            this.raggruppata(elem, r);
        if (qs._having)
            this.raggruppata(qs._having, r);
        return r;
    }

    // In a grouped or aggregated query, a column outside every aggregate must be grouped.
    raggruppata(parte, r) {
        if (!r.aggregata)
            return;
        const gruppi = new Set(r.gruppi.map((g) => this.normale(g.expression())));
        const colonneGruppi = new Set([...gruppi].map((g) => g.replace(/^.*\./, '')));
        for (const fcn of trova(parte, new Set(['Full_column_name']), SOTTO)) {
            if (this.inAggregato(fcn, r.qs))
                continue;
            if (!this.normale(fcn).includes('.') && r.alias.has(this.normale(fcn)) &&
                !r.ambito.conColonna(this.normale(fcn)).length)
                continue; // a result column named in ORDER BY
            let coperta = false;
            for (let n = fcn; n && n !== parte.parent; n = n.parent) {
                if (gruppi.has(this.normale(n))) {
                    coperta = true;
                    break;
                }
            }
            const semplice = this.normale(fcn).replace(/^.*\./, '');
            if (!coperta && colonneGruppi.has(semplice) && !this.normale(fcn).includes('.'))
                coperta = true;
            if (!coperta && this.esterna(fcn, r.ambito))
                coperta = true;
            if (!coperta)
                this.rifiuta(`${this.testo(fcn)}: neither grouped nor in an aggregate, beside ` +
                    `${r.gruppi.length ? 'GROUP BY' : 'an aggregate'}`);
        }
    }

    inAggregato(nodo, fine) {
        for (let n = nodo.parent; n && n !== fine; n = n.parent)
            if (tipo(n) === 'Aggregate_windowed_function')
                return true;
        return false;
    }

    // A column of an outer query, constant within this one.
    esterna(fcn, ambito) {
        const ids = fcn.id();
        const c = this.nome(ids[ids.length - 1]);
        if (ids.length > 1) {
            const q = this.nome(ids[ids.length - 2]).toLowerCase();
            return !ambito.sorgenti.some((s) => s.alias.toLowerCase() === q);
        }
        return ambito.conColonna(c).length === 0;
    }

    tabellaBersaglio(ddl, ambito) {
        const ftn = ddl.full_table_name();
        const t = this.colonneTabella(ftn);
        ambito.aggiungi(t.nome, t.colonne);
        return t;
    }

    colonnaDi(t, id) {
        const c = this.nome(id);
        if (!t.colonne)
            return null;
        const trovata = t.colonne.get(c.toLowerCase());
        if (!trovata)
            this.rifiuta(`${c}: no column of ${t.nome}`);
        return trovata || null;
    }

    inserimento(nodo, ambitoEsterno) {
        const ambito = new Ambito(ambitoEsterno);
        const t = this.tabellaBersaglio(nodo.ddl_object(), new Ambito(null));
        const elenco = nodo.insert_column_name_list();
        const colonne = elenco
            ? elenco.insert_column_id().map((i) => this.colonnaDi(t, i.id()[i.id().length - 1]))
            : [];
        for (const h of trova(nodo, new Set(['With_table_hints']), SOTTO))
            this.suggerimenti(h);
        const valore = nodo.insert_statement_value();
        const righe = trova(valore, new Set(['Table_value_constructor']), SOTTO);
        for (const r of righe) {
            for (const el of r.expression_list()) {
                const valori = el.expression();
                if (elenco && valori.length !== colonne.length)
                    this.rifiuta(`${this.testo(el)}: ${valori.length} values for ` +
                        `${colonne.length} columns`);
                valori.forEach((v, i) => {
                    this.visita(v, ambito);
                    this.assegnazione(colonne[i], v);
                });
            }
        }
        if (valore.derived_table())
            this.select(valore.derived_table().subquery().select_statement(), ambitoEsterno, false);
    }

    aggiornamento(nodo, ambitoEsterno) {
        const ambito = new Ambito(ambitoEsterno);
        const bersaglio = nodo.ddl_object();
        let t = null;
        if (nodo.table_sources())
            this.sorgenti(nodo.table_sources(), ambito, ambitoEsterno);
        const idsBersaglio = bersaglio.full_table_name().id();
        const nomeBersaglio = this.nome(idsBersaglio[idsBersaglio.length - 1]);
        const comeAlias = ambito.sorgente(nomeBersaglio);
        if (comeAlias && nodo.table_sources())
            t = { nome: nomeBersaglio, colonne: comeAlias.colonne };
        else
            t = this.tabellaBersaglio(bersaglio, ambito);
        if (nodo.with_table_hints())
            this.suggerimenti(nodo.with_table_hints());
        for (const e of nodo.update_elem()) {
            const fcn = e.full_column_name();
            let c = null;
            if (fcn)
                c = this.colonnaDi(t, fcn.id()[fcn.id().length - 1]);
            if (e.expression()) {
                this.visita(e.expression(), ambito);
                this.assegnazione(c, e.expression());
            }
        }
        if (nodo.search_condition())
            this.visita(nodo.search_condition(), ambito);
    }

    cancellazione(nodo, ambitoEsterno) {
        const ambito = new Ambito(ambitoEsterno);
        if (nodo.table_sources())
            this.sorgenti(nodo.table_sources(), ambito, ambitoEsterno);
        const da = nodo.delete_statement_from();
        if (da.ddl_object() && !(nodo.table_sources() &&
            ambito.sorgente(this.nome(da.ddl_object().full_table_name().id().slice(-1)[0]))))
            this.tabellaBersaglio(da.ddl_object(), ambito);
        for (const h of trova(nodo, new Set(['With_table_hints']), SOTTO))
            this.suggerimenti(h);
        if (nodo.search_condition())
            this.visita(nodo.search_condition(), ambito);
    }

    // A value that goes into a column: a date column takes no date written as text, a number
    // column no text that is no number (245), a text column no longer text than its width
    // (8152).
    assegnazione(c, espressione) {
        if (c && TIPI_DATA.has(c.tipo))
            this.parametroData(espressione, c);
        if (!c || !this.testoLetterale(espressione))
            return;
        const valore = this.testo(espressione).trim().replace(/^N?'|'$/g, '').replace(/''/g, "'");
        if (TIPI_DATA.has(c.tipo))
            this.rifiuta(`${c.nome} = ${this.testo(espressione)}: a date as text, read by the ` +
                'login\'s language');
        else if (TIPI_NUMERO.has(c.tipo) && !/^\s*[-+]?(\d+\.?\d*|\.\d+)\s*$/.test(valore))
            this.rifiuta(`${c.nome} = ${this.testo(espressione)}: a text that is no number ` +
                `into a ${c.tipo} column (245)`);
        else if (/char$/.test(c.tipo) && /^\d+$/.test(c.larghezza) &&
            [...valore].length > Number(c.larghezza))
            this.rifiuta(`${c.nome} = ${this.testo(espressione)}: longer than ` +
                `${c.tipo}(${c.larghezza}) (8152)`);
    }

    // A "?" marker that meets a date column.
    parametroData(espressione, c) {
        const m = /^@p(\d+)$/.exec(this.testo(nucleo(espressione)).trim());
        if (m)
            this.parametriData.set(Number(m[1]), c);
    }

    // The markers that meet a date column given a text by some run of the statement.
    legatiComeTesto(tipiLegati) {
        for (const tipi of tipiLegati)
            for (const [n, c] of this.parametriData)
                if (tipi[n - 1] === 'T')
                    this.rifiuta(`? number ${n}: a date column (${c.nome}) given a text, read ` +
                        'by the login\'s language: bind a date');
    }

    testoLetterale(espressione) {
        const t = this.testo(espressione).trim();
        return /^N?'/.test(t) && tipo(nucleo(espressione)) === 'Constant';
    }

    colonnaDiEspressione(espressione) {
        const n = nucleo(espressione);
        return tipo(n) === 'Full_column_name' ? this.risolte.get(n) || null : null;
    }

    confronto(p) {
        const e = p.expression();
        const colonne = e.map((x) => this.colonnaDiEspressione(x));
        const date = colonne.find((c) => c && TIPI_DATA.has(c.tipo));
        const altre = [...e, ...(p.expression_list() ? p.expression_list().expression() : [])];
        if (date)
            for (const x of altre)
                this.parametroData(x, date);
        if (date && altre.some((x) => this.testoLetterale(x)))
            this.rifiuta(`${this.testo(p)}: a date as text against ${date.nome}, read by the ` +
                'login\'s language');
    }

    conversione(nodo) {
        const stile = nodo._style ? this.testo(nodo._style).trim() : '';
        if (stile !== '112')
            return;
        const c = this.colonnaDiEspressione(nodo._convert_expression);
        if (!c || !TIPI_DATA.has(c.tipo))
            this.rifiuta(`${this.testo(nodo)}: style 112 on no date column`);
    }

    tipoDati(nodo) {
        const t = this.testo(nodo).replace(/\s*\(.*$/, '').replace(/^\[|\]$/g, '').toLowerCase();
        if (!TIPI.has(t))
            this.rifiuta(`${this.testo(nodo)}: no SQL Server type`);
    }

    suggerimenti(nodo) {
        const nomi = nodo.table_hint()
            .map((h) => this.testo(h).replace(/\s*[(=].*$/, '').toUpperCase());
        for (const n of nomi)
            if (!NOTI.has(n))
                this.rifiuta(`WITH (${nomi.join(', ')}): unknown hint ${n}`);
        const isolamenti = new Set(nomi.filter((n) => ISOLAMENTO[n]).map((n) => ISOLAMENTO[n]));
        const grane = nomi.filter((n) => GRANA.has(n));
        const modi = nomi.filter((n) => MODO.has(n));
        if (isolamenti.size > 1 || grane.length > 1 || modi.length > 1 ||
            (isolamenti.has('READUNCOMMITTED') && modi.length) ||
            (isolamenti.has('SNAPSHOT') && modi.length))
            this.rifiuta(`WITH (${nomi.join(', ')}): conflicting hints`);
    }

    procedura(nodo) {
        const f = nodo.func_proc_name_server_database_schema();
        if (tipo(nodo) === 'Execute_body_batch')
            this.rifiuta(`${this.testo(nodo)}: a procedure run without EXEC`);
        if (f) {
            const nomi = trova(f, new Set(['Id']));
            const n = this.nome(nomi[nomi.length - 1]).toLowerCase();
            if (!PROCEDURE.has(n))
                this.rifiuta(`${this.testo(f)}: no procedure the suite may run`);
        }
    }

    impostazione(nodo) {
        const t = this.testo(nodo).replace(/;\s*$/, '').trim();
        const m = /^SET\s+(\w+)\s*(.*)$/i.exec(t);
        if (!m)
            return;
        const acceso = /^(ON|OFF)$/i;
        const valori = {
            LOCK_TIMEOUT: /^-?\d+$/, DATEFORMAT: /^(mdy|dmy|ymd|ydm|myd|dym)$/i,
            DATEFIRST: /^[1-7]$/, IDENTITY_INSERT: /^\S+\s+(ON|OFF)$/i, NOCOUNT: acceso,
            XACT_ABORT: acceso, ANSI_NULLS: acceso, ANSI_WARNINGS: acceso, ANSI_PADDING: acceso,
            QUOTED_IDENTIFIER: acceso, ARITHABORT: acceso, CONCAT_NULL_YIELDS_NULL: acceso,
            IMPLICIT_TRANSACTIONS: acceso,
            TRANSACTION: new RegExp('^ISOLATION\\s+LEVEL\\s+(READ\\s+UNCOMMITTED|READ\\s+COMMITTED|' +
                'REPEATABLE\\s+READ|SNAPSHOT|SERIALIZABLE)$', 'i'),
        };
        if (/^IDENTITY_INSERT$/i.test(m[1]) && nodo.table_name())
            this.colonneTabella(nodo.table_name());
        const regola = valori[m[1].toUpperCase()];
        if (!regola)
            this.rifiuta(`${t}: a setting the suite does not use`);
        else if (!regola.test(m[2]))
            this.rifiuta(`${t}: not a value of ${m[1].toUpperCase()}`);
    }

    // The columns a definition makes, with the key it declares.
    definizioni(elenco) {
        const colonne = [];
        const chiave = [];
        for (const d of elenco.column_def_table_constraint()) {
            const cd = d.column_definition();
            if (cd) {
                const nn = cd.null_notnull();
                const vincoli = cd.column_constraint();
                const nulla = nn ? !nn.NOT() : vincoli.some((v) => v.null_notnull())
                    ? !vincoli.find((v) => v.null_notnull()).null_notnull().NOT() : undefined;
                const dt = cd.data_type();
                const testoTipo = dt ? this.testo(dt) : '';
                const m = /^\[?(\w+)\]?\s*(?:\(\s*([^)]*)\))?/.exec(testoTipo) || [];
                colonne.push({ nome: this.nome(cd.id()[0]), tipo: (m[1] || '').toLowerCase(),
                    larghezza: (m[2] || '').replace(/\s/g, ''), nulla });
                if (vincoli.some((v) => v.PRIMARY()))
                    chiave.push(this.nome(cd.id()[0]));
            }
            const tc = d.table_constraint();
            if (tc && tc.PRIMARY())
                for (const i of tc.column_name_list_with_order()
                    ? trova(tc.column_name_list_with_order(), new Set(['Id'])) : [])
                    chiave.push(this.nome(i));
        }
        return { colonne, chiave };
    }

    creazione(nodo) {
        for (const dt of trova(nodo, new Set(['Data_type'])))
            this.tipoDati(dt);
        const { colonne, chiave } = this.definizioni(nodo.column_def_table_constraints());
        for (const k of chiave) {
            const c = colonne.find((x) => x.nome.toLowerCase() === k.toLowerCase());
            if (!c)
                this.rifiuta(`PRIMARY KEY (${k}): no column of the table`);
            else if (c.nulla === true)
                this.rifiuta(`${k}: a key column declared NULL (8111)`);
        }
    }

    modifica(nodo) {
        for (const dt of trova(nodo, new Set(['Data_type'])))
            this.tipoDati(dt);
        const t = this.colonneTabella(nodo.table_name()[0]);
        if (nodo.column_def_table_constraints()) {
            const { chiave } = this.definizioni(nodo.column_def_table_constraints());
            for (const k of chiave) {
                const c = t.colonne ? t.colonne.get(k.toLowerCase()) : null;
                if (t.colonne && !c)
                    this.rifiuta(`PRIMARY KEY (${k}): no column of ${t.nome}`);
                else if (c && c.nulla !== false)
                    this.rifiuta(`${k}: a nullable column of ${t.nome} in a primary key (8111)`);
            }
        }
        if (nodo.column_definition() && nodo.ALTER().length > 1)
            this.colonnaDi(t, nodo.column_definition().id()[0]);
    }

    // THROW needs the statement before it ended by ";", unless it opens a block.
    lancio(tokens) {
        const significativi = tokens.filter((k) => k.channel === 0 && k.type !== -1)
            .map((k) => this.sql.slice(k.startIndex, k.stopIndex + 1));
        significativi.forEach((k, i) => {
            if (k.toUpperCase() !== 'THROW' || i === 0)
                return;
            const prima = significativi[i - 1].toUpperCase();
            if (prima !== ';' && prima !== 'CATCH' && prima !== 'BEGIN' && prima !== 'TRY')
                this.rifiuta(`THROW after "${significativi[i - 1]}": the statement before ` +
                    'it must end with ";"');
        });
    }
}

class Ambito {
    constructor(padre) {
        this.padre = padre;
        this.sorgenti = [];
        this.aliasColonne = new Set();
    }

    figlio() {
        const a = new Ambito(this.padre);
        a.sorgenti = this.sorgenti;
        return a;
    }

    aggiungi(alias, colonne) {
        this.sorgenti.push({ alias, colonne });
    }

    sorgente(alias) {
        for (let a = this; a; a = a.padre) {
            const s = a.sorgenti.find((x) => x.alias.toLowerCase() === alias.toLowerCase());
            if (s)
                return s;
        }
        return null;
    }

    conColonna(c) {
        return this.sorgenti.filter((s) => !s.colonne || s.colonne.has(c.toLowerCase()));
    }

    descrizione() {
        const nomi = this.sorgenti.map((s) => s.alias).filter((n) => n);
        return nomi.length ? ` (${nomi.join(', ')})` : ' (no table)';
    }
}

// The tables and columns a parsed statement creates or adds; those of the tables named in
// `fissate` stay as they are.
function applicaDdl(schema, albero, sql, fissate = new Set()) {
    const c = new Controllo(schema, sql);
    for (const ct of trova(albero, new Set(['Create_table']))) {
        const ids = ct.table_name().id();
        const t = c.nome(ids[ids.length - 1]);
        if (fissate.has(t.toLowerCase()))
            continue;
        const { colonne, chiave } = c.definizioni(ct.column_def_table_constraints());
        for (const col of colonne) {
            const inChiave = chiave.some((k) => k.toLowerCase() === col.nome.toLowerCase());
            schema.aggiungiColonna(t, colonna(col.nome, col.tipo, col.larghezza,
                col.nulla === undefined ? !inChiave : col.nulla));
        }
    }
    for (const at of trova(albero, new Set(['Alter_table']))) {
        if (!at.ADD())
            continue;
        const ids = at.table_name()[0].id();
        const t = c.nome(ids[ids.length - 1]);
        if (fissate.has(t.toLowerCase()))
            continue;
        const elenco = at.column_def_table_constraints();
        const { colonne } = elenco ? c.definizioni(elenco) : { colonne: [] };
        for (const col of colonne)
            schema.aggiungiColonna(t, colonna(col.nome, col.tipo, col.larghezza,
                col.nulla === undefined ? true : col.nulla));
    }
}

// tipiLegati: the kinds of the values some runs bound to the markers, one letter a marker.
function controlla(schema, albero, sql, tokens, tipiLegati = []) {
    const c = new Controllo(schema, sql);
    c.visita(albero, null);
    c.lancio(tokens);
    c.legatiComeTesto(tipiLegati);
    return c.problemi;
}

module.exports = { schemaHost, applicaDdl, controlla };
