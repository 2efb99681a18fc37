# Writes samples/dictionary/sample_dictionary.sql: python3 make_sample_dictionary.py > sample_dictionary.sql
import sys
out = []
w = out.append

def q(v):
    if v is None: return 'NULL'
    if isinstance(v, int): return str(v)
    return "'" + v.replace("'", "''") + "'"

objects = []
args = []

def R(name, dtype, io, length=None, prec=None, scale=None, clen=None, towner=None, tname=None, tsub=None, pls=None, sub=()):
    return dict(name=name, dtype=dtype, io=io, length=length, prec=prec, scale=scale, clen=clen,
                towner=towner, tname=tname, tsub=tsub, pls=pls, sub=list(sub))

# Members of record / table types carry lengths; formal arguments do not.
def M(name, dtype, length=None, prec=None, scale=None, clen=None, **kw):
    return R(name, dtype, None, length, prec, scale, clen, **kw)

def VC(name, n):  return M(name, 'VARCHAR2', n, clen=n, pls='VARCHAR2')
def NUM(name, p=None, s=None): return M(name, 'NUMBER', 22, p, s, pls='NUMBER')

def sub(owner, pkg, name, rows, overload=None, result=None):
    seq = 0
    items = []
    if result is not None:
        items.append((0, result))
    for i, r in enumerate(rows, 1):
        items.append((i, r))
    if not items:
        args.append((owner, pkg, name, overload, 0, 0, 1, None, None, 'IN', None, None, None, 0, None, None, None, None))
        return
    def emit(level, pos, r, io):
        nonlocal seq
        seq += 1
        io = r['io'] or io
        args.append((owner, pkg, name, overload, seq, level, pos, r['name'], r['dtype'], io,
                     r['length'], r['prec'], r['scale'], r['clen'] if r['clen'] is not None else 0,
                     r['towner'], r['tname'], r['tsub'], r['pls']))
        for j, m in enumerate(r['sub'], 1):
            emit(level + 1, j, m, io)
    for pos, r in items:
        emit(0, pos, r, r['io'])

def res(dtype, **kw):
    return R(None, dtype, 'OUT', **kw)

def pkg(owner, name, status='VALID'):
    objects.append((owner, name, 'PACKAGE', status))
    objects.append((owner, name, 'PACKAGE BODY', status))

EMP_REC_MEMBERS = lambda: [NUM('ID', 6, 0), VC('NAME', 30), M('HIRED', 'TIMESTAMP', 11, None, 6, pls='TIMESTAMP'),
                           M('DOC', 'CLOB', 4000, pls='CLOB')]
def emp_rec(name, io, owner='SCOTT'):
    return R(name, 'PL/SQL RECORD', io, towner=owner, tname='EMP_PKG', tsub='EMP_REC', sub=EMP_REC_MEMBERS())

S = 'SCOTT'
# ---------------------------------------------------------------- SCOTT.EMP_PKG
pkg(S, 'EMP_PKG')
sub(S, 'EMP_PKG', 'GET_NAME', [R('P_ID', 'NUMBER', 'IN', pls='NUMBER')], result=res('VARCHAR2', pls='VARCHAR2'))
sub(S, 'EMP_PKG', 'GET_EMP', [R('P_ID', 'NUMBER', 'IN', pls='NUMBER')], overload='1',
    result=R(None, 'PL/SQL RECORD', 'OUT', towner=S, tname='EMP_PKG', tsub='EMP_REC', sub=EMP_REC_MEMBERS()))
sub(S, 'EMP_PKG', 'GET_EMP', [R('P_NAME', 'VARCHAR2', 'IN', pls='VARCHAR2')], overload='2',
    result=R(None, 'PL/SQL RECORD', 'OUT', towner=S, tname='EMP_PKG', tsub='EMP_REC', sub=EMP_REC_MEMBERS()))
sub(S, 'EMP_PKG', 'UPDATE_EMP', [emp_rec('P_EMP', 'IN')])
sub(S, 'EMP_PKG', 'SWAP_EMPS', [emp_rec('P_FIRST', 'IN/OUT'), emp_rec('P_SECOND', 'IN/OUT')])
sub(S, 'EMP_PKG', 'GET_NAMES', [R('P_DEPTNO', 'NUMBER', 'IN', pls='NUMBER'),
    R('P_NAMES', 'PL/SQL TABLE', 'OUT', towner=S, tname='EMP_PKG', tsub='NAME_TAB', sub=[VC(None, 100)])])
sub(S, 'EMP_PKG', 'RAISE_SALARY', [R('P_ID', 'NUMBER', 'IN', pls='NUMBER'), R('P_PERCENT', 'NUMBER', 'IN', pls='NUMBER'),
    R('P_NEW_SAL', 'NUMBER', 'OUT', pls='NUMBER'), R('P_BONUS', 'NUMBER', 'IN/OUT', pls='NUMBER')])
sub(S, 'EMP_PKG', 'REFRESH', [])
sub(S, 'EMP_PKG', 'EMP_COUNT', [], result=res('NUMBER', pls='NUMBER'))
sub(S, 'EMP_PKG', 'OPEN_EMPS', [R('P_DEPTNO', 'NUMBER', 'IN', pls='NUMBER')],
    result=R(None, 'REF CURSOR', 'OUT', towner=S, tname='EMP_PKG', tsub='EMP_CUR',
             sub=[R(None, 'PL/SQL RECORD', None, towner=S, tname='EMP_PKG', tsub='EMP_REC', sub=EMP_REC_MEMBERS())]))
sub(S, 'EMP_PKG', 'LIST_EMPS', [R('P_DEPTNO', 'NUMBER', 'IN', pls='NUMBER'), R('P_CUR', 'REF CURSOR', 'OUT', pls='SYS_REFCURSOR')])
sub(S, 'EMP_PKG', 'DELETE', [R('P_ID', 'NUMBER', 'IN', pls='NUMBER')])
sub(S, 'EMP_PKG', 'FIND_BY_NAME', [R('NAME', 'VARCHAR2', 'IN', pls='VARCHAR2'), R('SELF', 'VARCHAR2', 'IN', pls='VARCHAR2'),
    R('I', 'BINARY_INTEGER', 'IN', pls='BINARY_INTEGER'), R('RESULT', 'NUMBER', 'OUT', pls='NUMBER')])

# ---------------------------------------------------------------- SCOTT.DEPT_PKG
pkg(S, 'DEPT_PKG')
sub(S, 'DEPT_PKG', 'ADD_DEPT', [R('P_DEPTNO', 'NUMBER', 'IN', pls='NUMBER'), R('P_DNAME', 'VARCHAR2', 'IN', pls='VARCHAR2'),
    R('P_LOC', 'VARCHAR2', 'IN', pls='VARCHAR2')])
sub(S, 'DEPT_PKG', 'DEPT_NAME', [R('P_DEPTNO', 'NUMBER', 'IN', pls='NUMBER')], result=res('VARCHAR2', pls='VARCHAR2'))
DEPT_ROW = lambda: [NUM('DEPTNO', 2, 0), VC('DNAME', 14), VC('LOC', 13)]
sub(S, 'DEPT_PKG', 'LOAD_DEPT', [R('P_DEPTNO', 'NUMBER', 'IN', pls='NUMBER'), R('P_DEPT', 'PL/SQL RECORD', 'OUT', sub=DEPT_ROW())])
sub(S, 'DEPT_PKG', 'MOVE_DEPT', [R('P_OLD', 'PL/SQL RECORD', 'IN', sub=DEPT_ROW()), R('P_NEW', 'PL/SQL RECORD', 'IN', sub=DEPT_ROW())])

# ---------------------------------------------------------------- SCOTT.LOB_PKG
pkg(S, 'LOB_PKG')
sub(S, 'LOB_PKG', 'GET_DOC', [R('P_ID', 'NUMBER', 'IN', pls='NUMBER')], result=res('CLOB', pls='CLOB'))
sub(S, 'LOB_PKG', 'PUT_IMAGE', [R('P_ID', 'NUMBER', 'IN', pls='NUMBER'), R('P_IMAGE', 'BLOB', 'IN', pls='BLOB')])
sub(S, 'LOB_PKG', 'GET_FILE', [R('P_NAME', 'VARCHAR2', 'IN', pls='VARCHAR2')], result=res('BFILE', pls='BFILE'))
sub(S, 'LOB_PKG', 'APPEND_NOTE', [R('P_NOTE', 'NCLOB', 'IN/OUT', pls='NCLOB'), R('P_TEXT', 'LONG', 'IN', pls='LONG'),
    R('P_DATA', 'LONG RAW', 'IN', pls='LONG RAW')])
sub(S, 'LOB_PKG', 'GET_ATTACHMENT', [R('P_ID', 'NUMBER', 'IN', pls='NUMBER'),
    R('P_ATT', 'PL/SQL RECORD', 'OUT', towner=S, tname='LOB_PKG', tsub='ATTACHMENT_REC',
      sub=[NUM('ID'), VC('FILE_NAME', 255), M('CONTENT', 'BLOB', 4000, pls='BLOB')])])

# ---------------------------------------------------------------- SCOTT.TYPES_PKG
pkg(S, 'TYPES_PKG')
sub(S, 'TYPES_PKG', 'SET_TIMES', [R('P_TS', 'TIMESTAMP', 'IN', scale=6, pls='TIMESTAMP'),
    R('P_TSTZ', 'TIMESTAMP WITH TIME ZONE', 'IN', scale=6, pls='TIMESTAMP WITH TIME ZONE'),
    R('P_TSLTZ', 'TIMESTAMP WITH LOCAL TIME ZONE', 'IN', scale=6, pls='TIMESTAMP WITH LOCAL TIME ZONE'),
    R('P_DATE', 'DATE', 'IN', pls='DATE')])
sub(S, 'TYPES_PKG', 'ADD_INTERVAL', [R('P_YM', 'INTERVAL YEAR TO MONTH', 'IN', prec=2, pls='INTERVAL YEAR TO MONTH'),
    R('P_DS', 'INTERVAL DAY TO SECOND', 'IN', prec=2, scale=6, pls='INTERVAL DAY TO SECOND')],
    result=res('INTERVAL DAY TO SECOND', prec=2, scale=6, pls='INTERVAL DAY TO SECOND'))
sub(S, 'TYPES_PKG', 'IS_ACTIVE', [R('P_FLAG', 'PL/SQL BOOLEAN', 'IN', pls='BOOLEAN')], result=res('PL/SQL BOOLEAN', pls='BOOLEAN'))
sub(S, 'TYPES_PKG', 'COUNT_ROWS', [R('P_LIMIT', 'BINARY_INTEGER', 'IN', pls='PLS_INTEGER')],
    result=res('BINARY_INTEGER', pls='BINARY_INTEGER'))
sub(S, 'TYPES_PKG', 'SET_CODES', [R('P_NNAME', 'NVARCHAR2', 'IN', pls='NVARCHAR2'), R('P_NCODE', 'NCHAR', 'IN', pls='NCHAR'),
    R('P_CODE', 'CHAR', 'IN', pls='CHAR'), R('P_RAW', 'RAW', 'IN', pls='RAW'), R('P_RID', 'ROWID', 'IN', pls='ROWID'),
    R('P_URID', 'UROWID', 'IN', pls='UROWID'), R('P_RATE', 'FLOAT', 'IN', prec=126, pls='FLOAT')])
sub(S, 'TYPES_PKG', 'GET_AMOUNTS', [R('P_AMOUNTS', 'PL/SQL RECORD', 'OUT', towner=S, tname='TYPES_PKG', tsub='AMOUNT_REC',
    sub=[NUM('AMOUNT'), NUM('QTY', 8, 0), NUM('PRICE', 9, 2), NUM('BIG', 20, 0), NUM('MID', 12, 0),
         M('RATE', 'FLOAT', 22, 126, pls='FLOAT'), M('LABEL', 'NVARCHAR2', 40, clen=20, pls='NVARCHAR2'),
         M('CODE', 'CHAR', 3, clen=3, pls='CHAR'), M('DAY', 'DATE', 7, pls='DATE'), M('COUNTER', 'BINARY_INTEGER', pls='BINARY_INTEGER')])])
sub(S, 'TYPES_PKG', 'GET_XML', [], result=res('OPAQUE/XMLTYPE', towner='SYS', tname='XMLTYPE', pls='XMLTYPE'))
sub(S, 'TYPES_PKG', 'FILL_CODES', [R('P_CODES', 'PL/SQL TABLE', 'IN/OUT', towner=S, tname='TYPES_PKG', tsub='CODE_TAB',
    sub=[M(None, 'NCHAR', 10, clen=5, pls='NCHAR')]),
    R('P_AMOUNTS', 'PL/SQL TABLE', 'IN', towner=S, tname='TYPES_PKG', tsub='AMOUNT_TAB', sub=[NUM(None)])])

# ---------------------------------------------------------------- SCOTT.ORDER_PKG (nested records)
pkg(S, 'ORDER_PKG')
CUSTOMER = lambda: R('CUSTOMER', 'PL/SQL RECORD', None, towner=S, tname='ORDER_PKG', tsub='CUSTOMER_REC',
    sub=[VC('NAME', 40), R('ADDRESS', 'OBJECT', None, towner=S, tname='ADDRESS_T', pls='ADDRESS_T'), VC('PHONE', 20)])
ORDER = lambda n, io: R(n, 'PL/SQL RECORD', io, towner=S, tname='ORDER_PKG', tsub='ORDER_REC',
    sub=[NUM('ID'), CUSTOMER(), NUM('TOTAL', 10, 2), M('PLACED', 'DATE', 7, pls='DATE')])
sub(S, 'ORDER_PKG', 'SAVE_ORDER', [ORDER('P_ORDER', 'IN')])
sub(S, 'ORDER_PKG', 'LOAD_ORDER', [R('P_ID', 'NUMBER', 'IN', pls='NUMBER'), ORDER('P_ORDER', 'OUT')])
LINE_REC = lambda: R(None, 'PL/SQL RECORD', None, towner=S, tname='ORDER_PKG', tsub='LINE_REC',
    sub=[NUM('PRODUCT_ID'), NUM('QTY', 6, 0), NUM('PRICE', 9, 2)])
sub(S, 'ORDER_PKG', 'SAVE_LINES', [R('P_ORDER_ID', 'NUMBER', 'IN', pls='NUMBER'),
    R('P_LINES', 'PL/SQL TABLE', 'IN', towner=S, tname='ORDER_PKG', tsub='LINE_TAB', sub=[LINE_REC()])])

# ---------------------------------------------------------------- SCOTT.LINE_PKG (nothing supported)
pkg(S, 'LINE_PKG')
sub(S, 'LINE_PKG', 'SAVE_LINES', [R('P_LINES', 'PL/SQL TABLE', 'IN', towner=S, tname='ORDER_PKG', tsub='LINE_TAB', sub=[LINE_REC()])])
sub(S, 'LINE_PKG', 'SAVE_FLAGS', [R('P_FLAGS', 'PL/SQL TABLE', 'IN', towner=S, tname='LINE_PKG', tsub='FLAG_TAB',
    sub=[M(None, 'PL/SQL BOOLEAN', pls='BOOLEAN')])])

# ---------------------------------------------------------------- SCOTT.OBJ_PKG (object and collection types)
pkg(S, 'OBJ_PKG')
sub(S, 'OBJ_PKG', 'GET_ADDRESS', [R('P_ID', 'NUMBER', 'IN', pls='NUMBER')], result=res('OBJECT', towner=S, tname='ADDRESS_T', pls='ADDRESS_T'))
sub(S, 'OBJ_PKG', 'SET_PHONES', [R('P_ID', 'NUMBER', 'IN', pls='NUMBER'), R('P_PHONES', 'VARRAY', 'IN', towner=S, tname='PHONE_LIST', pls='PHONE_LIST')])
sub(S, 'OBJ_PKG', 'GET_TAGS', [], result=res('TABLE', towner=S, tname='TAG_TAB', pls='TAG_TAB'))
sub(S, 'OBJ_PKG', 'GET_REF', [R('P_REF', 'REF', 'OUT', towner=S, tname='ADDRESS_T', pls='REF ADDRESS_T')])

# ---------------------------------------------------------------- SCOTT.BROKEN_PKG (does not compile)
pkg(S, 'BROKEN_PKG', 'INVALID')
sub(S, 'BROKEN_PKG', 'DO_WORK', [R('P_ID', 'NUMBER', 'IN', pls='NUMBER')])

# ---------------------------------------------------------------- SCOTT.NAMING_PKG (names that need care)
pkg(S, 'NAMING_PKG')
sub(S, 'NAMING_PKG', 'FORMAT', [R('P_VALUE', 'VARCHAR2', 'IN', pls='VARCHAR2')], overload='1', result=res('VARCHAR2', pls='VARCHAR2'))
sub(S, 'NAMING_PKG', 'FORMAT', [R('P_VALUE', 'CHAR', 'IN', pls='CHAR')], overload='2', result=res('VARCHAR2', pls='VARCHAR2'))
sub(S, 'NAMING_PKG', 'FORMAT', [R('P_VALUE', 'NUMBER', 'IN', pls='NUMBER')], overload='3', result=res('VARCHAR2', pls='VARCHAR2'))
sub(S, 'NAMING_PKG', 'FORMAT', [R('P_VALUE', 'BINARY_INTEGER', 'IN', pls='PLS_INTEGER')], overload='4', result=res('VARCHAR2', pls='VARCHAR2'))
sub(S, 'NAMING_PKG', 'STAMP', [R('P_WHEN', 'DATE', 'IN', pls='DATE')], overload='1')
sub(S, 'NAMING_PKG', 'STAMP', [R('P_WHEN', 'TIMESTAMP', 'IN', scale=6, pls='TIMESTAMP')], overload='2')
sub(S, 'NAMING_PKG', 'GET_VALUE', [R('P_KEY', 'VARCHAR2', 'IN', pls='VARCHAR2'), R('RESULT', 'NUMBER', 'OUT', pls='NUMBER')],
    result=res('VARCHAR2', pls='VARCHAR2'))
sub(S, 'NAMING_PKG', 'MEASURE', [R('LENGTH', 'NUMBER', 'IN', pls='NUMBER'), R('HIGH', 'NUMBER', 'IN', pls='NUMBER'),
    R('ADD_PARAM', 'VARCHAR2', 'IN', pls='VARCHAR2'), R('TRUE', 'PL/SQL BOOLEAN', 'IN', pls='BOOLEAN'),
    R('P_ITEMS', 'PL/SQL TABLE', 'IN/OUT', towner=S, tname='NAMING_PKG', tsub='ITEM_TAB', sub=[VC(None, 20)])])
sub(S, 'NAMING_PKG', 'SAVE_DOC', [R('P_DOC', 'PL/SQL RECORD', 'IN', towner=S, tname='NAMING_PKG', tsub='DOC_REC',
    sub=[VC('SOURCE', 100), M('LTCLOB', 'CLOB', 4000, pls='CLOB'), VC('ASSIGN', 10), M('FBODY', 'BLOB', 4000, pls='BLOB'),
         M('BODY', 'BLOB', 4000, pls='BLOB'), VC('VALUE', 10)])])
sub(S, 'NAMING_PKG', 'EXEC_PROC', [])
sub(S, 'NAMING_PKG', 'ADD_PARAM', [R('P_NAME', 'VARCHAR2', 'IN', pls='VARCHAR2')], overload='1')
sub(S, 'NAMING_PKG', 'ADD_PARAM', [R('P_ID', 'NUMBER', 'IN', pls='NUMBER')], overload='2')
sub(S, 'NAMING_PKG', 'GET_ITEM', [R('P_ID', 'NUMBER', 'IN', pls='NUMBER')], overload='1')
sub(S, 'NAMING_PKG', 'GET_ITEM', [R('P_NAME', 'VARCHAR2', 'IN', pls='VARCHAR2')], overload='2')
sub(S, 'NAMING_PKG', 'GETITEM', [R('P_ID', 'NUMBER', 'IN', pls='NUMBER')])
sub(S, 'NAMING_PKG', 'O\'NEIL', [R('P_O\'KEY', 'VARCHAR2', 'IN', pls='VARCHAR2'), R('$$', 'NUMBER', 'IN', pls='NUMBER'),
    R('##', 'NUMBER', 'IN', pls='NUMBER')])
pkg(S, 'DATE_TIME')
sub(S, 'DATE_TIME', 'NOW', [], result=res('DATE', pls='DATE'))

for name, typ in [('EMP', 'TABLE'), ('DEPT', 'TABLE'), ('ADDRESS_T', 'TYPE'), ('PHONE_LIST', 'TYPE'), ('TAG_TAB', 'TYPE'), ('EMP_SEQ', 'SEQUENCE')]:
    objects.append((S, name, typ, 'VALID'))

H = 'HR'
pkg(H, 'HR_PKG')
sub(H, 'HR_PKG', 'FIND_EMPLOYEE', [R('P_EMAIL', 'VARCHAR2', 'IN', pls='VARCHAR2')], result=res('NUMBER', pls='NUMBER'))
sub(H, 'HR_PKG', 'HIRE', [emp_rec('P_EMP', 'IN', owner=S)])
sub(H, 'HR_PKG', 'SET_ADDRESS', [R('P_ID', 'NUMBER', 'IN', pls='NUMBER'), R('P_ADDR', 'OBJECT', 'IN', towner=S, tname='ADDRESS_T', pls='ADDRESS_T')])
sub(H, 'HR_PKG', 'GET_JOB', [R('P_JOB_ID', 'VARCHAR2', 'IN', pls='VARCHAR2'),
    R('P_JOB', 'PL/SQL RECORD', 'OUT', towner=H, tname='HR_PKG', tsub='JOB_REC',
      sub=[VC('JOB_ID', 10), VC('JOB_TITLE', 35), NUM('MIN_SALARY', 6, 0), NUM('MAX_SALARY', 6, 0)])])
pkg(H, 'PAYROLL_ADMINISTRATION_PKG')
sub(H, 'PAYROLL_ADMINISTRATION_PKG', 'RUN_PAYROLL', [R('P_MONTH', 'DATE', 'IN', pls='DATE')])
sub(H, 'PAYROLL_ADMINISTRATION_PKG', 'LAST_RUN', [], result=res('DATE', pls='DATE'))
for name, typ in [('EMPLOYEES', 'TABLE'), ('JOBS', 'TABLE')]:
    objects.append((H, name, typ, 'VALID'))

w("-- Sample Oracle data dictionary: what the views ALL_OBJECTS and ALL_ARGUMENTS of an")
w("-- Oracle 11g server answer for two schemas, SCOTT (password tiger) and HR (password hr).")
w("-- Records and tables are expanded into member rows as the server does: a function's")
w("-- result at position 0 without a name, one placeholder row for a subprogram without")
w("-- arguments, members at data_level 1 and deeper in sequence order.")
w("")
w("CREATE TABLE all_objects (\n  owner VARCHAR2(30) NOT NULL,\n  object_name VARCHAR2(128) NOT NULL,\n  object_type VARCHAR2(23),\n  status VARCHAR2(7)\n);")
w("")
w("CREATE TABLE all_arguments (\n  owner VARCHAR2(30) NOT NULL,\n  object_name VARCHAR2(30),\n  package_name VARCHAR2(30),\n  overload VARCHAR2(40),\n"
  "  argument_name VARCHAR2(30),\n  position NUMBER NOT NULL,\n  sequence NUMBER NOT NULL,\n  data_level NUMBER NOT NULL,\n  data_type VARCHAR2(30),\n"
  "  in_out VARCHAR2(9),\n  data_length NUMBER,\n  data_precision NUMBER,\n  data_scale NUMBER,\n  char_length NUMBER,\n"
  "  type_owner VARCHAR2(30),\n  type_name VARCHAR2(30),\n  type_subname VARCHAR2(30),\n  pls_type VARCHAR2(30)\n);")
w("")
w("-- Users who may connect, with the SHA-256 of their passwords.")
w("CREATE TABLE logins (username VARCHAR2(30) PRIMARY KEY, password_sha256 CHAR(64) NOT NULL);")
w("INSERT INTO logins VALUES ('SCOTT', 'f15c16b99f82d8201767d3a841ff40849c8a1b812ffbfd2e393d2b6aa6682a6e');")
w("INSERT INTO logins VALUES ('HR', '1b52f3a2e15148731314bf167145c54565ed2385a862b5eb7771eaf719e4f82e');")
w("")
w("INSERT INTO all_objects (owner, object_name, object_type, status) VALUES")
w(",\n".join("  (" + ", ".join(q(v) for v in o) + ")" for o in objects) + ";")
w("")
cols = "owner, package_name, object_name, overload, sequence, data_level, position, argument_name, data_type, in_out, data_length, data_precision, data_scale, char_length, type_owner, type_name, type_subname, pls_type"
cur = None
block = []
def flush():
    if block:
        w("INSERT INTO all_arguments (" + cols + ") VALUES")
        w(",\n".join(block) + ";")
        w("")
for a in args:
    key = (a[0], a[1], a[2], a[3])
    if key != cur:
        flush(); block = []
        cur = key
        w("-- %s.%s.%s%s" % (a[0], a[1], a[2], (" overload " + a[3]) if a[3] else ""))
    block.append("  (" + ", ".join(q(v) for v in a) + ")")
flush()
w("")
w("-- Indexes for the queries the generator and the package list make.")
w("CREATE INDEX all_arguments_by_package ON all_arguments (owner, package_name, object_name, sequence);")
w("CREATE INDEX all_arguments_by_qualified_package ON all_arguments (owner || '.' || package_name, object_name, sequence);")
w("CREATE INDEX all_objects_by_type ON all_objects (object_type, owner, object_name);")
sys.stdout.write("\n".join(out) + "\n")
