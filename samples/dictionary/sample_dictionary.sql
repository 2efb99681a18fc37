-- Sample Oracle data dictionary: what the views ALL_OBJECTS and ALL_ARGUMENTS of an
-- Oracle 11g server answer for two schemas, SCOTT (password tiger) and HR (password hr).
-- Records and tables are expanded into member rows as the server does: a function's
-- result at position 0 without a name, one placeholder row for a subprogram without
-- arguments, members at data_level 1 and deeper in sequence order.

CREATE TABLE all_objects (
  owner VARCHAR2(30) NOT NULL,
  object_name VARCHAR2(128) NOT NULL,
  object_type VARCHAR2(23),
  status VARCHAR2(7)
);

CREATE TABLE all_arguments (
  owner VARCHAR2(30) NOT NULL,
  object_name VARCHAR2(30),
  package_name VARCHAR2(30),
  overload VARCHAR2(40),
  argument_name VARCHAR2(30),
  position NUMBER NOT NULL,
  sequence NUMBER NOT NULL,
  data_level NUMBER NOT NULL,
  data_type VARCHAR2(30),
  in_out VARCHAR2(9),
  data_length NUMBER,
  data_precision NUMBER,
  data_scale NUMBER,
  char_length NUMBER,
  type_owner VARCHAR2(30),
  type_name VARCHAR2(30),
  type_subname VARCHAR2(30),
  pls_type VARCHAR2(30)
);

-- Users who may connect, with the SHA-256 of their passwords.
CREATE TABLE logins (username VARCHAR2(30) PRIMARY KEY, password_sha256 CHAR(64) NOT NULL);
INSERT INTO logins VALUES ('SCOTT', 'f15c16b99f82d8201767d3a841ff40849c8a1b812ffbfd2e393d2b6aa6682a6e');
INSERT INTO logins VALUES ('HR', '1b52f3a2e15148731314bf167145c54565ed2385a862b5eb7771eaf719e4f82e');

INSERT INTO all_objects (owner, object_name, object_type, status) VALUES
  ('SCOTT', 'EMP_PKG', 'PACKAGE', 'VALID'),
  ('SCOTT', 'EMP_PKG', 'PACKAGE BODY', 'VALID'),
  ('SCOTT', 'DEPT_PKG', 'PACKAGE', 'VALID'),
  ('SCOTT', 'DEPT_PKG', 'PACKAGE BODY', 'VALID'),
  ('SCOTT', 'LOB_PKG', 'PACKAGE', 'VALID'),
  ('SCOTT', 'LOB_PKG', 'PACKAGE BODY', 'VALID'),
  ('SCOTT', 'TYPES_PKG', 'PACKAGE', 'VALID'),
  ('SCOTT', 'TYPES_PKG', 'PACKAGE BODY', 'VALID'),
  ('SCOTT', 'ORDER_PKG', 'PACKAGE', 'VALID'),
  ('SCOTT', 'ORDER_PKG', 'PACKAGE BODY', 'VALID'),
  ('SCOTT', 'LINE_PKG', 'PACKAGE', 'VALID'),
  ('SCOTT', 'LINE_PKG', 'PACKAGE BODY', 'VALID'),
  ('SCOTT', 'OBJ_PKG', 'PACKAGE', 'VALID'),
  ('SCOTT', 'OBJ_PKG', 'PACKAGE BODY', 'VALID'),
  ('SCOTT', 'BROKEN_PKG', 'PACKAGE', 'INVALID'),
  ('SCOTT', 'BROKEN_PKG', 'PACKAGE BODY', 'INVALID'),
  ('SCOTT', 'NAMING_PKG', 'PACKAGE', 'VALID'),
  ('SCOTT', 'NAMING_PKG', 'PACKAGE BODY', 'VALID'),
  ('SCOTT', 'DATE_TIME', 'PACKAGE', 'VALID'),
  ('SCOTT', 'DATE_TIME', 'PACKAGE BODY', 'VALID'),
  ('SCOTT', 'EMP', 'TABLE', 'VALID'),
  ('SCOTT', 'DEPT', 'TABLE', 'VALID'),
  ('SCOTT', 'ADDRESS_T', 'TYPE', 'VALID'),
  ('SCOTT', 'PHONE_LIST', 'TYPE', 'VALID'),
  ('SCOTT', 'TAG_TAB', 'TYPE', 'VALID'),
  ('SCOTT', 'EMP_SEQ', 'SEQUENCE', 'VALID'),
  ('HR', 'HR_PKG', 'PACKAGE', 'VALID'),
  ('HR', 'HR_PKG', 'PACKAGE BODY', 'VALID'),
  ('HR', 'PAYROLL_ADMINISTRATION_PKG', 'PACKAGE', 'VALID'),
  ('HR', 'PAYROLL_ADMINISTRATION_PKG', 'PACKAGE BODY', 'VALID'),
  ('HR', 'EMPLOYEES', 'TABLE', 'VALID'),
  ('HR', 'JOBS', 'TABLE', 'VALID');

-- SCOTT.EMP_PKG.GET_NAME
INSERT INTO all_arguments (owner, package_name, object_name, overload, sequence, data_level, position, argument_name, data_type, in_out, data_length, data_precision, data_scale, char_length, type_owner, type_name, type_subname, pls_type) VALUES
  ('SCOTT', 'EMP_PKG', 'GET_NAME', NULL, 1, 0, 0, NULL, 'VARCHAR2', 'OUT', NULL, NULL, NULL, 0, NULL, NULL, NULL, 'VARCHAR2'),
  ('SCOTT', 'EMP_PKG', 'GET_NAME', NULL, 2, 0, 1, 'P_ID', 'NUMBER', 'IN', NULL, NULL, NULL, 0, NULL, NULL, NULL, 'NUMBER');

-- SCOTT.EMP_PKG.GET_EMP overload 1
INSERT INTO all_arguments (owner, package_name, object_name, overload, sequence, data_level, position, argument_name, data_type, in_out, data_length, data_precision, data_scale, char_length, type_owner, type_name, type_subname, pls_type) VALUES
  ('SCOTT', 'EMP_PKG', 'GET_EMP', '1', 1, 0, 0, NULL, 'PL/SQL RECORD', 'OUT', NULL, NULL, NULL, 0, 'SCOTT', 'EMP_PKG', 'EMP_REC', NULL),
  ('SCOTT', 'EMP_PKG', 'GET_EMP', '1', 2, 1, 1, 'ID', 'NUMBER', 'OUT', 22, 6, 0, 0, NULL, NULL, NULL, 'NUMBER'),
  ('SCOTT', 'EMP_PKG', 'GET_EMP', '1', 3, 1, 2, 'NAME', 'VARCHAR2', 'OUT', 30, NULL, NULL, 30, NULL, NULL, NULL, 'VARCHAR2'),
  ('SCOTT', 'EMP_PKG', 'GET_EMP', '1', 4, 1, 3, 'HIRED', 'TIMESTAMP', 'OUT', 11, NULL, 6, 0, NULL, NULL, NULL, 'TIMESTAMP'),
  ('SCOTT', 'EMP_PKG', 'GET_EMP', '1', 5, 1, 4, 'DOC', 'CLOB', 'OUT', 4000, NULL, NULL, 0, NULL, NULL, NULL, 'CLOB'),
  ('SCOTT', 'EMP_PKG', 'GET_EMP', '1', 6, 0, 1, 'P_ID', 'NUMBER', 'IN', NULL, NULL, NULL, 0, NULL, NULL, NULL, 'NUMBER');

-- SCOTT.EMP_PKG.GET_EMP overload 2
INSERT INTO all_arguments (owner, package_name, object_name, overload, sequence, data_level, position, argument_name, data_type, in_out, data_length, data_precision, data_scale, char_length, type_owner, type_name, type_subname, pls_type) VALUES
  ('SCOTT', 'EMP_PKG', 'GET_EMP', '2', 1, 0, 0, NULL, 'PL/SQL RECORD', 'OUT', NULL, NULL, NULL, 0, 'SCOTT', 'EMP_PKG', 'EMP_REC', NULL),
  ('SCOTT', 'EMP_PKG', 'GET_EMP', '2', 2, 1, 1, 'ID', 'NUMBER', 'OUT', 22, 6, 0, 0, NULL, NULL, NULL, 'NUMBER'),
  ('SCOTT', 'EMP_PKG', 'GET_EMP', '2', 3, 1, 2, 'NAME', 'VARCHAR2', 'OUT', 30, NULL, NULL, 30, NULL, NULL, NULL, 'VARCHAR2'),
  ('SCOTT', 'EMP_PKG', 'GET_EMP', '2', 4, 1, 3, 'HIRED', 'TIMESTAMP', 'OUT', 11, NULL, 6, 0, NULL, NULL, NULL, 'TIMESTAMP'),
  ('SCOTT', 'EMP_PKG', 'GET_EMP', '2', 5, 1, 4, 'DOC', 'CLOB', 'OUT', 4000, NULL, NULL, 0, NULL, NULL, NULL, 'CLOB'),
  ('SCOTT', 'EMP_PKG', 'GET_EMP', '2', 6, 0, 1, 'P_NAME', 'VARCHAR2', 'IN', NULL, NULL, NULL, 0, NULL, NULL, NULL, 'VARCHAR2');

-- SCOTT.EMP_PKG.UPDATE_EMP
INSERT INTO all_arguments (owner, package_name, object_name, overload, sequence, data_level, position, argument_name, data_type, in_out, data_length, data_precision, data_scale, char_length, type_owner, type_name, type_subname, pls_type) VALUES
  ('SCOTT', 'EMP_PKG', 'UPDATE_EMP', NULL, 1, 0, 1, 'P_EMP', 'PL/SQL RECORD', 'IN', NULL, NULL, NULL, 0, 'SCOTT', 'EMP_PKG', 'EMP_REC', NULL),
  ('SCOTT', 'EMP_PKG', 'UPDATE_EMP', NULL, 2, 1, 1, 'ID', 'NUMBER', 'IN', 22, 6, 0, 0, NULL, NULL, NULL, 'NUMBER'),
  ('SCOTT', 'EMP_PKG', 'UPDATE_EMP', NULL, 3, 1, 2, 'NAME', 'VARCHAR2', 'IN', 30, NULL, NULL, 30, NULL, NULL, NULL, 'VARCHAR2'),
  ('SCOTT', 'EMP_PKG', 'UPDATE_EMP', NULL, 4, 1, 3, 'HIRED', 'TIMESTAMP', 'IN', 11, NULL, 6, 0, NULL, NULL, NULL, 'TIMESTAMP'),
  ('SCOTT', 'EMP_PKG', 'UPDATE_EMP', NULL, 5, 1, 4, 'DOC', 'CLOB', 'IN', 4000, NULL, NULL, 0, NULL, NULL, NULL, 'CLOB');

-- SCOTT.EMP_PKG.SWAP_EMPS
INSERT INTO all_arguments (owner, package_name, object_name, overload, sequence, data_level, position, argument_name, data_type, in_out, data_length, data_precision, data_scale, char_length, type_owner, type_name, type_subname, pls_type) VALUES
  ('SCOTT', 'EMP_PKG', 'SWAP_EMPS', NULL, 1, 0, 1, 'P_FIRST', 'PL/SQL RECORD', 'IN/OUT', NULL, NULL, NULL, 0, 'SCOTT', 'EMP_PKG', 'EMP_REC', NULL),
  ('SCOTT', 'EMP_PKG', 'SWAP_EMPS', NULL, 2, 1, 1, 'ID', 'NUMBER', 'IN/OUT', 22, 6, 0, 0, NULL, NULL, NULL, 'NUMBER'),
  ('SCOTT', 'EMP_PKG', 'SWAP_EMPS', NULL, 3, 1, 2, 'NAME', 'VARCHAR2', 'IN/OUT', 30, NULL, NULL, 30, NULL, NULL, NULL, 'VARCHAR2'),
  ('SCOTT', 'EMP_PKG', 'SWAP_EMPS', NULL, 4, 1, 3, 'HIRED', 'TIMESTAMP', 'IN/OUT', 11, NULL, 6, 0, NULL, NULL, NULL, 'TIMESTAMP'),
  ('SCOTT', 'EMP_PKG', 'SWAP_EMPS', NULL, 5, 1, 4, 'DOC', 'CLOB', 'IN/OUT', 4000, NULL, NULL, 0, NULL, NULL, NULL, 'CLOB'),
  ('SCOTT', 'EMP_PKG', 'SWAP_EMPS', NULL, 6, 0, 2, 'P_SECOND', 'PL/SQL RECORD', 'IN/OUT', NULL, NULL, NULL, 0, 'SCOTT', 'EMP_PKG', 'EMP_REC', NULL),
  ('SCOTT', 'EMP_PKG', 'SWAP_EMPS', NULL, 7, 1, 1, 'ID', 'NUMBER', 'IN/OUT', 22, 6, 0, 0, NULL, NULL, NULL, 'NUMBER'),
  ('SCOTT', 'EMP_PKG', 'SWAP_EMPS', NULL, 8, 1, 2, 'NAME', 'VARCHAR2', 'IN/OUT', 30, NULL, NULL, 30, NULL, NULL, NULL, 'VARCHAR2'),
  ('SCOTT', 'EMP_PKG', 'SWAP_EMPS', NULL, 9, 1, 3, 'HIRED', 'TIMESTAMP', 'IN/OUT', 11, NULL, 6, 0, NULL, NULL, NULL, 'TIMESTAMP'),
  ('SCOTT', 'EMP_PKG', 'SWAP_EMPS', NULL, 10, 1, 4, 'DOC', 'CLOB', 'IN/OUT', 4000, NULL, NULL, 0, NULL, NULL, NULL, 'CLOB');

-- SCOTT.EMP_PKG.GET_NAMES
INSERT INTO all_arguments (owner, package_name, object_name, overload, sequence, data_level, position, argument_name, data_type, in_out, data_length, data_precision, data_scale, char_length, type_owner, type_name, type_subname, pls_type) VALUES
  ('SCOTT', 'EMP_PKG', 'GET_NAMES', NULL, 1, 0, 1, 'P_DEPTNO', 'NUMBER', 'IN', NULL, NULL, NULL, 0, NULL, NULL, NULL, 'NUMBER'),
  ('SCOTT', 'EMP_PKG', 'GET_NAMES', NULL, 2, 0, 2, 'P_NAMES', 'PL/SQL TABLE', 'OUT', NULL, NULL, NULL, 0, 'SCOTT', 'EMP_PKG', 'NAME_TAB', NULL),
  ('SCOTT', 'EMP_PKG', 'GET_NAMES', NULL, 3, 1, 1, NULL, 'VARCHAR2', 'OUT', 100, NULL, NULL, 100, NULL, NULL, NULL, 'VARCHAR2');

-- SCOTT.EMP_PKG.RAISE_SALARY
INSERT INTO all_arguments (owner, package_name, object_name, overload, sequence, data_level, position, argument_name, data_type, in_out, data_length, data_precision, data_scale, char_length, type_owner, type_name, type_subname, pls_type) VALUES
  ('SCOTT', 'EMP_PKG', 'RAISE_SALARY', NULL, 1, 0, 1, 'P_ID', 'NUMBER', 'IN', NULL, NULL, NULL, 0, NULL, NULL, NULL, 'NUMBER'),
  ('SCOTT', 'EMP_PKG', 'RAISE_SALARY', NULL, 2, 0, 2, 'P_PERCENT', 'NUMBER', 'IN', NULL, NULL, NULL, 0, NULL, NULL, NULL, 'NUMBER'),
  ('SCOTT', 'EMP_PKG', 'RAISE_SALARY', NULL, 3, 0, 3, 'P_NEW_SAL', 'NUMBER', 'OUT', NULL, NULL, NULL, 0, NULL, NULL, NULL, 'NUMBER'),
  ('SCOTT', 'EMP_PKG', 'RAISE_SALARY', NULL, 4, 0, 4, 'P_BONUS', 'NUMBER', 'IN/OUT', NULL, NULL, NULL, 0, NULL, NULL, NULL, 'NUMBER');

-- SCOTT.EMP_PKG.REFRESH
INSERT INTO all_arguments (owner, package_name, object_name, overload, sequence, data_level, position, argument_name, data_type, in_out, data_length, data_precision, data_scale, char_length, type_owner, type_name, type_subname, pls_type) VALUES
  ('SCOTT', 'EMP_PKG', 'REFRESH', NULL, 0, 0, 1, NULL, NULL, 'IN', NULL, NULL, NULL, 0, NULL, NULL, NULL, NULL);

-- SCOTT.EMP_PKG.EMP_COUNT
INSERT INTO all_arguments (owner, package_name, object_name, overload, sequence, data_level, position, argument_name, data_type, in_out, data_length, data_precision, data_scale, char_length, type_owner, type_name, type_subname, pls_type) VALUES
  ('SCOTT', 'EMP_PKG', 'EMP_COUNT', NULL, 1, 0, 0, NULL, 'NUMBER', 'OUT', NULL, NULL, NULL, 0, NULL, NULL, NULL, 'NUMBER');

-- SCOTT.EMP_PKG.OPEN_EMPS
INSERT INTO all_arguments (owner, package_name, object_name, overload, sequence, data_level, position, argument_name, data_type, in_out, data_length, data_precision, data_scale, char_length, type_owner, type_name, type_subname, pls_type) VALUES
  ('SCOTT', 'EMP_PKG', 'OPEN_EMPS', NULL, 1, 0, 0, NULL, 'REF CURSOR', 'OUT', NULL, NULL, NULL, 0, 'SCOTT', 'EMP_PKG', 'EMP_CUR', NULL),
  ('SCOTT', 'EMP_PKG', 'OPEN_EMPS', NULL, 2, 1, 1, NULL, 'PL/SQL RECORD', 'OUT', NULL, NULL, NULL, 0, 'SCOTT', 'EMP_PKG', 'EMP_REC', NULL),
  ('SCOTT', 'EMP_PKG', 'OPEN_EMPS', NULL, 3, 2, 1, 'ID', 'NUMBER', 'OUT', 22, 6, 0, 0, NULL, NULL, NULL, 'NUMBER'),
  ('SCOTT', 'EMP_PKG', 'OPEN_EMPS', NULL, 4, 2, 2, 'NAME', 'VARCHAR2', 'OUT', 30, NULL, NULL, 30, NULL, NULL, NULL, 'VARCHAR2'),
  ('SCOTT', 'EMP_PKG', 'OPEN_EMPS', NULL, 5, 2, 3, 'HIRED', 'TIMESTAMP', 'OUT', 11, NULL, 6, 0, NULL, NULL, NULL, 'TIMESTAMP'),
  ('SCOTT', 'EMP_PKG', 'OPEN_EMPS', NULL, 6, 2, 4, 'DOC', 'CLOB', 'OUT', 4000, NULL, NULL, 0, NULL, NULL, NULL, 'CLOB'),
  ('SCOTT', 'EMP_PKG', 'OPEN_EMPS', NULL, 7, 0, 1, 'P_DEPTNO', 'NUMBER', 'IN', NULL, NULL, NULL, 0, NULL, NULL, NULL, 'NUMBER');

-- SCOTT.EMP_PKG.LIST_EMPS
INSERT INTO all_arguments (owner, package_name, object_name, overload, sequence, data_level, position, argument_name, data_type, in_out, data_length, data_precision, data_scale, char_length, type_owner, type_name, type_subname, pls_type) VALUES
  ('SCOTT', 'EMP_PKG', 'LIST_EMPS', NULL, 1, 0, 1, 'P_DEPTNO', 'NUMBER', 'IN', NULL, NULL, NULL, 0, NULL, NULL, NULL, 'NUMBER'),
  ('SCOTT', 'EMP_PKG', 'LIST_EMPS', NULL, 2, 0, 2, 'P_CUR', 'REF CURSOR', 'OUT', NULL, NULL, NULL, 0, NULL, NULL, NULL, 'SYS_REFCURSOR');

-- SCOTT.EMP_PKG.DELETE
INSERT INTO all_arguments (owner, package_name, object_name, overload, sequence, data_level, position, argument_name, data_type, in_out, data_length, data_precision, data_scale, char_length, type_owner, type_name, type_subname, pls_type) VALUES
  ('SCOTT', 'EMP_PKG', 'DELETE', NULL, 1, 0, 1, 'P_ID', 'NUMBER', 'IN', NULL, NULL, NULL, 0, NULL, NULL, NULL, 'NUMBER');

-- SCOTT.EMP_PKG.FIND_BY_NAME
INSERT INTO all_arguments (owner, package_name, object_name, overload, sequence, data_level, position, argument_name, data_type, in_out, data_length, data_precision, data_scale, char_length, type_owner, type_name, type_subname, pls_type) VALUES
  ('SCOTT', 'EMP_PKG', 'FIND_BY_NAME', NULL, 1, 0, 1, 'NAME', 'VARCHAR2', 'IN', NULL, NULL, NULL, 0, NULL, NULL, NULL, 'VARCHAR2'),
  ('SCOTT', 'EMP_PKG', 'FIND_BY_NAME', NULL, 2, 0, 2, 'SELF', 'VARCHAR2', 'IN', NULL, NULL, NULL, 0, NULL, NULL, NULL, 'VARCHAR2'),
  ('SCOTT', 'EMP_PKG', 'FIND_BY_NAME', NULL, 3, 0, 3, 'I', 'BINARY_INTEGER', 'IN', NULL, NULL, NULL, 0, NULL, NULL, NULL, 'BINARY_INTEGER'),
  ('SCOTT', 'EMP_PKG', 'FIND_BY_NAME', NULL, 4, 0, 4, 'RESULT', 'NUMBER', 'OUT', NULL, NULL, NULL, 0, NULL, NULL, NULL, 'NUMBER');

-- SCOTT.DEPT_PKG.ADD_DEPT
INSERT INTO all_arguments (owner, package_name, object_name, overload, sequence, data_level, position, argument_name, data_type, in_out, data_length, data_precision, data_scale, char_length, type_owner, type_name, type_subname, pls_type) VALUES
  ('SCOTT', 'DEPT_PKG', 'ADD_DEPT', NULL, 1, 0, 1, 'P_DEPTNO', 'NUMBER', 'IN', NULL, NULL, NULL, 0, NULL, NULL, NULL, 'NUMBER'),
  ('SCOTT', 'DEPT_PKG', 'ADD_DEPT', NULL, 2, 0, 2, 'P_DNAME', 'VARCHAR2', 'IN', NULL, NULL, NULL, 0, NULL, NULL, NULL, 'VARCHAR2'),
  ('SCOTT', 'DEPT_PKG', 'ADD_DEPT', NULL, 3, 0, 3, 'P_LOC', 'VARCHAR2', 'IN', NULL, NULL, NULL, 0, NULL, NULL, NULL, 'VARCHAR2');

-- SCOTT.DEPT_PKG.DEPT_NAME
INSERT INTO all_arguments (owner, package_name, object_name, overload, sequence, data_level, position, argument_name, data_type, in_out, data_length, data_precision, data_scale, char_length, type_owner, type_name, type_subname, pls_type) VALUES
  ('SCOTT', 'DEPT_PKG', 'DEPT_NAME', NULL, 1, 0, 0, NULL, 'VARCHAR2', 'OUT', NULL, NULL, NULL, 0, NULL, NULL, NULL, 'VARCHAR2'),
  ('SCOTT', 'DEPT_PKG', 'DEPT_NAME', NULL, 2, 0, 1, 'P_DEPTNO', 'NUMBER', 'IN', NULL, NULL, NULL, 0, NULL, NULL, NULL, 'NUMBER');

-- SCOTT.DEPT_PKG.LOAD_DEPT
INSERT INTO all_arguments (owner, package_name, object_name, overload, sequence, data_level, position, argument_name, data_type, in_out, data_length, data_precision, data_scale, char_length, type_owner, type_name, type_subname, pls_type) VALUES
  ('SCOTT', 'DEPT_PKG', 'LOAD_DEPT', NULL, 1, 0, 1, 'P_DEPTNO', 'NUMBER', 'IN', NULL, NULL, NULL, 0, NULL, NULL, NULL, 'NUMBER'),
  ('SCOTT', 'DEPT_PKG', 'LOAD_DEPT', NULL, 2, 0, 2, 'P_DEPT', 'PL/SQL RECORD', 'OUT', NULL, NULL, NULL, 0, NULL, NULL, NULL, NULL),
  ('SCOTT', 'DEPT_PKG', 'LOAD_DEPT', NULL, 3, 1, 1, 'DEPTNO', 'NUMBER', 'OUT', 22, 2, 0, 0, NULL, NULL, NULL, 'NUMBER'),
  ('SCOTT', 'DEPT_PKG', 'LOAD_DEPT', NULL, 4, 1, 2, 'DNAME', 'VARCHAR2', 'OUT', 14, NULL, NULL, 14, NULL, NULL, NULL, 'VARCHAR2'),
  ('SCOTT', 'DEPT_PKG', 'LOAD_DEPT', NULL, 5, 1, 3, 'LOC', 'VARCHAR2', 'OUT', 13, NULL, NULL, 13, NULL, NULL, NULL, 'VARCHAR2');

-- SCOTT.DEPT_PKG.MOVE_DEPT
INSERT INTO all_arguments (owner, package_name, object_name, overload, sequence, data_level, position, argument_name, data_type, in_out, data_length, data_precision, data_scale, char_length, type_owner, type_name, type_subname, pls_type) VALUES
  ('SCOTT', 'DEPT_PKG', 'MOVE_DEPT', NULL, 1, 0, 1, 'P_OLD', 'PL/SQL RECORD', 'IN', NULL, NULL, NULL, 0, NULL, NULL, NULL, NULL),
  ('SCOTT', 'DEPT_PKG', 'MOVE_DEPT', NULL, 2, 1, 1, 'DEPTNO', 'NUMBER', 'IN', 22, 2, 0, 0, NULL, NULL, NULL, 'NUMBER'),
  ('SCOTT', 'DEPT_PKG', 'MOVE_DEPT', NULL, 3, 1, 2, 'DNAME', 'VARCHAR2', 'IN', 14, NULL, NULL, 14, NULL, NULL, NULL, 'VARCHAR2'),
  ('SCOTT', 'DEPT_PKG', 'MOVE_DEPT', NULL, 4, 1, 3, 'LOC', 'VARCHAR2', 'IN', 13, NULL, NULL, 13, NULL, NULL, NULL, 'VARCHAR2'),
  ('SCOTT', 'DEPT_PKG', 'MOVE_DEPT', NULL, 5, 0, 2, 'P_NEW', 'PL/SQL RECORD', 'IN', NULL, NULL, NULL, 0, NULL, NULL, NULL, NULL),
  ('SCOTT', 'DEPT_PKG', 'MOVE_DEPT', NULL, 6, 1, 1, 'DEPTNO', 'NUMBER', 'IN', 22, 2, 0, 0, NULL, NULL, NULL, 'NUMBER'),
  ('SCOTT', 'DEPT_PKG', 'MOVE_DEPT', NULL, 7, 1, 2, 'DNAME', 'VARCHAR2', 'IN', 14, NULL, NULL, 14, NULL, NULL, NULL, 'VARCHAR2'),
  ('SCOTT', 'DEPT_PKG', 'MOVE_DEPT', NULL, 8, 1, 3, 'LOC', 'VARCHAR2', 'IN', 13, NULL, NULL, 13, NULL, NULL, NULL, 'VARCHAR2');

-- SCOTT.LOB_PKG.GET_DOC
INSERT INTO all_arguments (owner, package_name, object_name, overload, sequence, data_level, position, argument_name, data_type, in_out, data_length, data_precision, data_scale, char_length, type_owner, type_name, type_subname, pls_type) VALUES
  ('SCOTT', 'LOB_PKG', 'GET_DOC', NULL, 1, 0, 0, NULL, 'CLOB', 'OUT', NULL, NULL, NULL, 0, NULL, NULL, NULL, 'CLOB'),
  ('SCOTT', 'LOB_PKG', 'GET_DOC', NULL, 2, 0, 1, 'P_ID', 'NUMBER', 'IN', NULL, NULL, NULL, 0, NULL, NULL, NULL, 'NUMBER');

-- SCOTT.LOB_PKG.PUT_IMAGE
INSERT INTO all_arguments (owner, package_name, object_name, overload, sequence, data_level, position, argument_name, data_type, in_out, data_length, data_precision, data_scale, char_length, type_owner, type_name, type_subname, pls_type) VALUES
  ('SCOTT', 'LOB_PKG', 'PUT_IMAGE', NULL, 1, 0, 1, 'P_ID', 'NUMBER', 'IN', NULL, NULL, NULL, 0, NULL, NULL, NULL, 'NUMBER'),
  ('SCOTT', 'LOB_PKG', 'PUT_IMAGE', NULL, 2, 0, 2, 'P_IMAGE', 'BLOB', 'IN', NULL, NULL, NULL, 0, NULL, NULL, NULL, 'BLOB');

-- SCOTT.LOB_PKG.GET_FILE
INSERT INTO all_arguments (owner, package_name, object_name, overload, sequence, data_level, position, argument_name, data_type, in_out, data_length, data_precision, data_scale, char_length, type_owner, type_name, type_subname, pls_type) VALUES
  ('SCOTT', 'LOB_PKG', 'GET_FILE', NULL, 1, 0, 0, NULL, 'BFILE', 'OUT', NULL, NULL, NULL, 0, NULL, NULL, NULL, 'BFILE'),
  ('SCOTT', 'LOB_PKG', 'GET_FILE', NULL, 2, 0, 1, 'P_NAME', 'VARCHAR2', 'IN', NULL, NULL, NULL, 0, NULL, NULL, NULL, 'VARCHAR2');

-- SCOTT.LOB_PKG.APPEND_NOTE
INSERT INTO all_arguments (owner, package_name, object_name, overload, sequence, data_level, position, argument_name, data_type, in_out, data_length, data_precision, data_scale, char_length, type_owner, type_name, type_subname, pls_type) VALUES
  ('SCOTT', 'LOB_PKG', 'APPEND_NOTE', NULL, 1, 0, 1, 'P_NOTE', 'NCLOB', 'IN/OUT', NULL, NULL, NULL, 0, NULL, NULL, NULL, 'NCLOB'),
  ('SCOTT', 'LOB_PKG', 'APPEND_NOTE', NULL, 2, 0, 2, 'P_TEXT', 'LONG', 'IN', NULL, NULL, NULL, 0, NULL, NULL, NULL, 'LONG'),
  ('SCOTT', 'LOB_PKG', 'APPEND_NOTE', NULL, 3, 0, 3, 'P_DATA', 'LONG RAW', 'IN', NULL, NULL, NULL, 0, NULL, NULL, NULL, 'LONG RAW');

-- SCOTT.LOB_PKG.GET_ATTACHMENT
INSERT INTO all_arguments (owner, package_name, object_name, overload, sequence, data_level, position, argument_name, data_type, in_out, data_length, data_precision, data_scale, char_length, type_owner, type_name, type_subname, pls_type) VALUES
  ('SCOTT', 'LOB_PKG', 'GET_ATTACHMENT', NULL, 1, 0, 1, 'P_ID', 'NUMBER', 'IN', NULL, NULL, NULL, 0, NULL, NULL, NULL, 'NUMBER'),
  ('SCOTT', 'LOB_PKG', 'GET_ATTACHMENT', NULL, 2, 0, 2, 'P_ATT', 'PL/SQL RECORD', 'OUT', NULL, NULL, NULL, 0, 'SCOTT', 'LOB_PKG', 'ATTACHMENT_REC', NULL),
  ('SCOTT', 'LOB_PKG', 'GET_ATTACHMENT', NULL, 3, 1, 1, 'ID', 'NUMBER', 'OUT', 22, NULL, NULL, 0, NULL, NULL, NULL, 'NUMBER'),
  ('SCOTT', 'LOB_PKG', 'GET_ATTACHMENT', NULL, 4, 1, 2, 'FILE_NAME', 'VARCHAR2', 'OUT', 255, NULL, NULL, 255, NULL, NULL, NULL, 'VARCHAR2'),
  ('SCOTT', 'LOB_PKG', 'GET_ATTACHMENT', NULL, 5, 1, 3, 'CONTENT', 'BLOB', 'OUT', 4000, NULL, NULL, 0, NULL, NULL, NULL, 'BLOB');

-- SCOTT.TYPES_PKG.SET_TIMES
INSERT INTO all_arguments (owner, package_name, object_name, overload, sequence, data_level, position, argument_name, data_type, in_out, data_length, data_precision, data_scale, char_length, type_owner, type_name, type_subname, pls_type) VALUES
  ('SCOTT', 'TYPES_PKG', 'SET_TIMES', NULL, 1, 0, 1, 'P_TS', 'TIMESTAMP', 'IN', NULL, NULL, 6, 0, NULL, NULL, NULL, 'TIMESTAMP'),
  ('SCOTT', 'TYPES_PKG', 'SET_TIMES', NULL, 2, 0, 2, 'P_TSTZ', 'TIMESTAMP WITH TIME ZONE', 'IN', NULL, NULL, 6, 0, NULL, NULL, NULL, 'TIMESTAMP WITH TIME ZONE'),
  ('SCOTT', 'TYPES_PKG', 'SET_TIMES', NULL, 3, 0, 3, 'P_TSLTZ', 'TIMESTAMP WITH LOCAL TIME ZONE', 'IN', NULL, NULL, 6, 0, NULL, NULL, NULL, 'TIMESTAMP WITH LOCAL TIME ZONE'),
  ('SCOTT', 'TYPES_PKG', 'SET_TIMES', NULL, 4, 0, 4, 'P_DATE', 'DATE', 'IN', NULL, NULL, NULL, 0, NULL, NULL, NULL, 'DATE');

-- SCOTT.TYPES_PKG.ADD_INTERVAL
INSERT INTO all_arguments (owner, package_name, object_name, overload, sequence, data_level, position, argument_name, data_type, in_out, data_length, data_precision, data_scale, char_length, type_owner, type_name, type_subname, pls_type) VALUES
  ('SCOTT', 'TYPES_PKG', 'ADD_INTERVAL', NULL, 1, 0, 0, NULL, 'INTERVAL DAY TO SECOND', 'OUT', NULL, 2, 6, 0, NULL, NULL, NULL, 'INTERVAL DAY TO SECOND'),
  ('SCOTT', 'TYPES_PKG', 'ADD_INTERVAL', NULL, 2, 0, 1, 'P_YM', 'INTERVAL YEAR TO MONTH', 'IN', NULL, 2, NULL, 0, NULL, NULL, NULL, 'INTERVAL YEAR TO MONTH'),
  ('SCOTT', 'TYPES_PKG', 'ADD_INTERVAL', NULL, 3, 0, 2, 'P_DS', 'INTERVAL DAY TO SECOND', 'IN', NULL, 2, 6, 0, NULL, NULL, NULL, 'INTERVAL DAY TO SECOND');

-- SCOTT.TYPES_PKG.IS_ACTIVE
INSERT INTO all_arguments (owner, package_name, object_name, overload, sequence, data_level, position, argument_name, data_type, in_out, data_length, data_precision, data_scale, char_length, type_owner, type_name, type_subname, pls_type) VALUES
  ('SCOTT', 'TYPES_PKG', 'IS_ACTIVE', NULL, 1, 0, 0, NULL, 'PL/SQL BOOLEAN', 'OUT', NULL, NULL, NULL, 0, NULL, NULL, NULL, 'BOOLEAN'),
  ('SCOTT', 'TYPES_PKG', 'IS_ACTIVE', NULL, 2, 0, 1, 'P_FLAG', 'PL/SQL BOOLEAN', 'IN', NULL, NULL, NULL, 0, NULL, NULL, NULL, 'BOOLEAN');

-- SCOTT.TYPES_PKG.COUNT_ROWS
INSERT INTO all_arguments (owner, package_name, object_name, overload, sequence, data_level, position, argument_name, data_type, in_out, data_length, data_precision, data_scale, char_length, type_owner, type_name, type_subname, pls_type) VALUES
  ('SCOTT', 'TYPES_PKG', 'COUNT_ROWS', NULL, 1, 0, 0, NULL, 'BINARY_INTEGER', 'OUT', NULL, NULL, NULL, 0, NULL, NULL, NULL, 'BINARY_INTEGER'),
  ('SCOTT', 'TYPES_PKG', 'COUNT_ROWS', NULL, 2, 0, 1, 'P_LIMIT', 'BINARY_INTEGER', 'IN', NULL, NULL, NULL, 0, NULL, NULL, NULL, 'PLS_INTEGER');

-- SCOTT.TYPES_PKG.SET_CODES
INSERT INTO all_arguments (owner, package_name, object_name, overload, sequence, data_level, position, argument_name, data_type, in_out, data_length, data_precision, data_scale, char_length, type_owner, type_name, type_subname, pls_type) VALUES
  ('SCOTT', 'TYPES_PKG', 'SET_CODES', NULL, 1, 0, 1, 'P_NNAME', 'NVARCHAR2', 'IN', NULL, NULL, NULL, 0, NULL, NULL, NULL, 'NVARCHAR2'),
  ('SCOTT', 'TYPES_PKG', 'SET_CODES', NULL, 2, 0, 2, 'P_NCODE', 'NCHAR', 'IN', NULL, NULL, NULL, 0, NULL, NULL, NULL, 'NCHAR'),
  ('SCOTT', 'TYPES_PKG', 'SET_CODES', NULL, 3, 0, 3, 'P_CODE', 'CHAR', 'IN', NULL, NULL, NULL, 0, NULL, NULL, NULL, 'CHAR'),
  ('SCOTT', 'TYPES_PKG', 'SET_CODES', NULL, 4, 0, 4, 'P_RAW', 'RAW', 'IN', NULL, NULL, NULL, 0, NULL, NULL, NULL, 'RAW'),
  ('SCOTT', 'TYPES_PKG', 'SET_CODES', NULL, 5, 0, 5, 'P_RID', 'ROWID', 'IN', NULL, NULL, NULL, 0, NULL, NULL, NULL, 'ROWID'),
  ('SCOTT', 'TYPES_PKG', 'SET_CODES', NULL, 6, 0, 6, 'P_URID', 'UROWID', 'IN', NULL, NULL, NULL, 0, NULL, NULL, NULL, 'UROWID'),
  ('SCOTT', 'TYPES_PKG', 'SET_CODES', NULL, 7, 0, 7, 'P_RATE', 'FLOAT', 'IN', NULL, 126, NULL, 0, NULL, NULL, NULL, 'FLOAT');

-- SCOTT.TYPES_PKG.GET_AMOUNTS
INSERT INTO all_arguments (owner, package_name, object_name, overload, sequence, data_level, position, argument_name, data_type, in_out, data_length, data_precision, data_scale, char_length, type_owner, type_name, type_subname, pls_type) VALUES
  ('SCOTT', 'TYPES_PKG', 'GET_AMOUNTS', NULL, 1, 0, 1, 'P_AMOUNTS', 'PL/SQL RECORD', 'OUT', NULL, NULL, NULL, 0, 'SCOTT', 'TYPES_PKG', 'AMOUNT_REC', NULL),
  ('SCOTT', 'TYPES_PKG', 'GET_AMOUNTS', NULL, 2, 1, 1, 'AMOUNT', 'NUMBER', 'OUT', 22, NULL, NULL, 0, NULL, NULL, NULL, 'NUMBER'),
  ('SCOTT', 'TYPES_PKG', 'GET_AMOUNTS', NULL, 3, 1, 2, 'QTY', 'NUMBER', 'OUT', 22, 8, 0, 0, NULL, NULL, NULL, 'NUMBER'),
  ('SCOTT', 'TYPES_PKG', 'GET_AMOUNTS', NULL, 4, 1, 3, 'PRICE', 'NUMBER', 'OUT', 22, 9, 2, 0, NULL, NULL, NULL, 'NUMBER'),
  ('SCOTT', 'TYPES_PKG', 'GET_AMOUNTS', NULL, 5, 1, 4, 'BIG', 'NUMBER', 'OUT', 22, 20, 0, 0, NULL, NULL, NULL, 'NUMBER'),
  ('SCOTT', 'TYPES_PKG', 'GET_AMOUNTS', NULL, 6, 1, 5, 'MID', 'NUMBER', 'OUT', 22, 12, 0, 0, NULL, NULL, NULL, 'NUMBER'),
  ('SCOTT', 'TYPES_PKG', 'GET_AMOUNTS', NULL, 7, 1, 6, 'RATE', 'FLOAT', 'OUT', 22, 126, NULL, 0, NULL, NULL, NULL, 'FLOAT'),
  ('SCOTT', 'TYPES_PKG', 'GET_AMOUNTS', NULL, 8, 1, 7, 'LABEL', 'NVARCHAR2', 'OUT', 40, NULL, NULL, 20, NULL, NULL, NULL, 'NVARCHAR2'),
  ('SCOTT', 'TYPES_PKG', 'GET_AMOUNTS', NULL, 9, 1, 8, 'CODE', 'CHAR', 'OUT', 3, NULL, NULL, 3, NULL, NULL, NULL, 'CHAR'),
  ('SCOTT', 'TYPES_PKG', 'GET_AMOUNTS', NULL, 10, 1, 9, 'DAY', 'DATE', 'OUT', 7, NULL, NULL, 0, NULL, NULL, NULL, 'DATE'),
  ('SCOTT', 'TYPES_PKG', 'GET_AMOUNTS', NULL, 11, 1, 10, 'COUNTER', 'BINARY_INTEGER', 'OUT', NULL, NULL, NULL, 0, NULL, NULL, NULL, 'BINARY_INTEGER');

-- SCOTT.TYPES_PKG.GET_XML
INSERT INTO all_arguments (owner, package_name, object_name, overload, sequence, data_level, position, argument_name, data_type, in_out, data_length, data_precision, data_scale, char_length, type_owner, type_name, type_subname, pls_type) VALUES
  ('SCOTT', 'TYPES_PKG', 'GET_XML', NULL, 1, 0, 0, NULL, 'OPAQUE/XMLTYPE', 'OUT', NULL, NULL, NULL, 0, 'SYS', 'XMLTYPE', NULL, 'XMLTYPE');

-- SCOTT.TYPES_PKG.FILL_CODES
INSERT INTO all_arguments (owner, package_name, object_name, overload, sequence, data_level, position, argument_name, data_type, in_out, data_length, data_precision, data_scale, char_length, type_owner, type_name, type_subname, pls_type) VALUES
  ('SCOTT', 'TYPES_PKG', 'FILL_CODES', NULL, 1, 0, 1, 'P_CODES', 'PL/SQL TABLE', 'IN/OUT', NULL, NULL, NULL, 0, 'SCOTT', 'TYPES_PKG', 'CODE_TAB', NULL),
  ('SCOTT', 'TYPES_PKG', 'FILL_CODES', NULL, 2, 1, 1, NULL, 'NCHAR', 'IN/OUT', 10, NULL, NULL, 5, NULL, NULL, NULL, 'NCHAR'),
  ('SCOTT', 'TYPES_PKG', 'FILL_CODES', NULL, 3, 0, 2, 'P_AMOUNTS', 'PL/SQL TABLE', 'IN', NULL, NULL, NULL, 0, 'SCOTT', 'TYPES_PKG', 'AMOUNT_TAB', NULL),
  ('SCOTT', 'TYPES_PKG', 'FILL_CODES', NULL, 4, 1, 1, NULL, 'NUMBER', 'IN', 22, NULL, NULL, 0, NULL, NULL, NULL, 'NUMBER');

-- SCOTT.ORDER_PKG.SAVE_ORDER
INSERT INTO all_arguments (owner, package_name, object_name, overload, sequence, data_level, position, argument_name, data_type, in_out, data_length, data_precision, data_scale, char_length, type_owner, type_name, type_subname, pls_type) VALUES
  ('SCOTT', 'ORDER_PKG', 'SAVE_ORDER', NULL, 1, 0, 1, 'P_ORDER', 'PL/SQL RECORD', 'IN', NULL, NULL, NULL, 0, 'SCOTT', 'ORDER_PKG', 'ORDER_REC', NULL),
  ('SCOTT', 'ORDER_PKG', 'SAVE_ORDER', NULL, 2, 1, 1, 'ID', 'NUMBER', 'IN', 22, NULL, NULL, 0, NULL, NULL, NULL, 'NUMBER'),
  ('SCOTT', 'ORDER_PKG', 'SAVE_ORDER', NULL, 3, 1, 2, 'CUSTOMER', 'PL/SQL RECORD', 'IN', NULL, NULL, NULL, 0, 'SCOTT', 'ORDER_PKG', 'CUSTOMER_REC', NULL),
  ('SCOTT', 'ORDER_PKG', 'SAVE_ORDER', NULL, 4, 2, 1, 'NAME', 'VARCHAR2', 'IN', 40, NULL, NULL, 40, NULL, NULL, NULL, 'VARCHAR2'),
  ('SCOTT', 'ORDER_PKG', 'SAVE_ORDER', NULL, 5, 2, 2, 'ADDRESS', 'OBJECT', 'IN', NULL, NULL, NULL, 0, 'SCOTT', 'ADDRESS_T', NULL, 'ADDRESS_T'),
  ('SCOTT', 'ORDER_PKG', 'SAVE_ORDER', NULL, 6, 2, 3, 'PHONE', 'VARCHAR2', 'IN', 20, NULL, NULL, 20, NULL, NULL, NULL, 'VARCHAR2'),
  ('SCOTT', 'ORDER_PKG', 'SAVE_ORDER', NULL, 7, 1, 3, 'TOTAL', 'NUMBER', 'IN', 22, 10, 2, 0, NULL, NULL, NULL, 'NUMBER'),
  ('SCOTT', 'ORDER_PKG', 'SAVE_ORDER', NULL, 8, 1, 4, 'PLACED', 'DATE', 'IN', 7, NULL, NULL, 0, NULL, NULL, NULL, 'DATE');

-- SCOTT.ORDER_PKG.LOAD_ORDER
INSERT INTO all_arguments (owner, package_name, object_name, overload, sequence, data_level, position, argument_name, data_type, in_out, data_length, data_precision, data_scale, char_length, type_owner, type_name, type_subname, pls_type) VALUES
  ('SCOTT', 'ORDER_PKG', 'LOAD_ORDER', NULL, 1, 0, 1, 'P_ID', 'NUMBER', 'IN', NULL, NULL, NULL, 0, NULL, NULL, NULL, 'NUMBER'),
  ('SCOTT', 'ORDER_PKG', 'LOAD_ORDER', NULL, 2, 0, 2, 'P_ORDER', 'PL/SQL RECORD', 'OUT', NULL, NULL, NULL, 0, 'SCOTT', 'ORDER_PKG', 'ORDER_REC', NULL),
  ('SCOTT', 'ORDER_PKG', 'LOAD_ORDER', NULL, 3, 1, 1, 'ID', 'NUMBER', 'OUT', 22, NULL, NULL, 0, NULL, NULL, NULL, 'NUMBER'),
  ('SCOTT', 'ORDER_PKG', 'LOAD_ORDER', NULL, 4, 1, 2, 'CUSTOMER', 'PL/SQL RECORD', 'OUT', NULL, NULL, NULL, 0, 'SCOTT', 'ORDER_PKG', 'CUSTOMER_REC', NULL),
  ('SCOTT', 'ORDER_PKG', 'LOAD_ORDER', NULL, 5, 2, 1, 'NAME', 'VARCHAR2', 'OUT', 40, NULL, NULL, 40, NULL, NULL, NULL, 'VARCHAR2'),
  ('SCOTT', 'ORDER_PKG', 'LOAD_ORDER', NULL, 6, 2, 2, 'ADDRESS', 'OBJECT', 'OUT', NULL, NULL, NULL, 0, 'SCOTT', 'ADDRESS_T', NULL, 'ADDRESS_T'),
  ('SCOTT', 'ORDER_PKG', 'LOAD_ORDER', NULL, 7, 2, 3, 'PHONE', 'VARCHAR2', 'OUT', 20, NULL, NULL, 20, NULL, NULL, NULL, 'VARCHAR2'),
  ('SCOTT', 'ORDER_PKG', 'LOAD_ORDER', NULL, 8, 1, 3, 'TOTAL', 'NUMBER', 'OUT', 22, 10, 2, 0, NULL, NULL, NULL, 'NUMBER'),
  ('SCOTT', 'ORDER_PKG', 'LOAD_ORDER', NULL, 9, 1, 4, 'PLACED', 'DATE', 'OUT', 7, NULL, NULL, 0, NULL, NULL, NULL, 'DATE');

-- SCOTT.ORDER_PKG.SAVE_LINES
INSERT INTO all_arguments (owner, package_name, object_name, overload, sequence, data_level, position, argument_name, data_type, in_out, data_length, data_precision, data_scale, char_length, type_owner, type_name, type_subname, pls_type) VALUES
  ('SCOTT', 'ORDER_PKG', 'SAVE_LINES', NULL, 1, 0, 1, 'P_ORDER_ID', 'NUMBER', 'IN', NULL, NULL, NULL, 0, NULL, NULL, NULL, 'NUMBER'),
  ('SCOTT', 'ORDER_PKG', 'SAVE_LINES', NULL, 2, 0, 2, 'P_LINES', 'PL/SQL TABLE', 'IN', NULL, NULL, NULL, 0, 'SCOTT', 'ORDER_PKG', 'LINE_TAB', NULL),
  ('SCOTT', 'ORDER_PKG', 'SAVE_LINES', NULL, 3, 1, 1, NULL, 'PL/SQL RECORD', 'IN', NULL, NULL, NULL, 0, 'SCOTT', 'ORDER_PKG', 'LINE_REC', NULL),
  ('SCOTT', 'ORDER_PKG', 'SAVE_LINES', NULL, 4, 2, 1, 'PRODUCT_ID', 'NUMBER', 'IN', 22, NULL, NULL, 0, NULL, NULL, NULL, 'NUMBER'),
  ('SCOTT', 'ORDER_PKG', 'SAVE_LINES', NULL, 5, 2, 2, 'QTY', 'NUMBER', 'IN', 22, 6, 0, 0, NULL, NULL, NULL, 'NUMBER'),
  ('SCOTT', 'ORDER_PKG', 'SAVE_LINES', NULL, 6, 2, 3, 'PRICE', 'NUMBER', 'IN', 22, 9, 2, 0, NULL, NULL, NULL, 'NUMBER');

-- SCOTT.LINE_PKG.SAVE_LINES
INSERT INTO all_arguments (owner, package_name, object_name, overload, sequence, data_level, position, argument_name, data_type, in_out, data_length, data_precision, data_scale, char_length, type_owner, type_name, type_subname, pls_type) VALUES
  ('SCOTT', 'LINE_PKG', 'SAVE_LINES', NULL, 1, 0, 1, 'P_LINES', 'PL/SQL TABLE', 'IN', NULL, NULL, NULL, 0, 'SCOTT', 'ORDER_PKG', 'LINE_TAB', NULL),
  ('SCOTT', 'LINE_PKG', 'SAVE_LINES', NULL, 2, 1, 1, NULL, 'PL/SQL RECORD', 'IN', NULL, NULL, NULL, 0, 'SCOTT', 'ORDER_PKG', 'LINE_REC', NULL),
  ('SCOTT', 'LINE_PKG', 'SAVE_LINES', NULL, 3, 2, 1, 'PRODUCT_ID', 'NUMBER', 'IN', 22, NULL, NULL, 0, NULL, NULL, NULL, 'NUMBER'),
  ('SCOTT', 'LINE_PKG', 'SAVE_LINES', NULL, 4, 2, 2, 'QTY', 'NUMBER', 'IN', 22, 6, 0, 0, NULL, NULL, NULL, 'NUMBER'),
  ('SCOTT', 'LINE_PKG', 'SAVE_LINES', NULL, 5, 2, 3, 'PRICE', 'NUMBER', 'IN', 22, 9, 2, 0, NULL, NULL, NULL, 'NUMBER');

-- SCOTT.LINE_PKG.SAVE_FLAGS
INSERT INTO all_arguments (owner, package_name, object_name, overload, sequence, data_level, position, argument_name, data_type, in_out, data_length, data_precision, data_scale, char_length, type_owner, type_name, type_subname, pls_type) VALUES
  ('SCOTT', 'LINE_PKG', 'SAVE_FLAGS', NULL, 1, 0, 1, 'P_FLAGS', 'PL/SQL TABLE', 'IN', NULL, NULL, NULL, 0, 'SCOTT', 'LINE_PKG', 'FLAG_TAB', NULL),
  ('SCOTT', 'LINE_PKG', 'SAVE_FLAGS', NULL, 2, 1, 1, NULL, 'PL/SQL BOOLEAN', 'IN', NULL, NULL, NULL, 0, NULL, NULL, NULL, 'BOOLEAN');

-- SCOTT.OBJ_PKG.GET_ADDRESS
INSERT INTO all_arguments (owner, package_name, object_name, overload, sequence, data_level, position, argument_name, data_type, in_out, data_length, data_precision, data_scale, char_length, type_owner, type_name, type_subname, pls_type) VALUES
  ('SCOTT', 'OBJ_PKG', 'GET_ADDRESS', NULL, 1, 0, 0, NULL, 'OBJECT', 'OUT', NULL, NULL, NULL, 0, 'SCOTT', 'ADDRESS_T', NULL, 'ADDRESS_T'),
  ('SCOTT', 'OBJ_PKG', 'GET_ADDRESS', NULL, 2, 0, 1, 'P_ID', 'NUMBER', 'IN', NULL, NULL, NULL, 0, NULL, NULL, NULL, 'NUMBER');

-- SCOTT.OBJ_PKG.SET_PHONES
INSERT INTO all_arguments (owner, package_name, object_name, overload, sequence, data_level, position, argument_name, data_type, in_out, data_length, data_precision, data_scale, char_length, type_owner, type_name, type_subname, pls_type) VALUES
  ('SCOTT', 'OBJ_PKG', 'SET_PHONES', NULL, 1, 0, 1, 'P_ID', 'NUMBER', 'IN', NULL, NULL, NULL, 0, NULL, NULL, NULL, 'NUMBER'),
  ('SCOTT', 'OBJ_PKG', 'SET_PHONES', NULL, 2, 0, 2, 'P_PHONES', 'VARRAY', 'IN', NULL, NULL, NULL, 0, 'SCOTT', 'PHONE_LIST', NULL, 'PHONE_LIST');

-- SCOTT.OBJ_PKG.GET_TAGS
INSERT INTO all_arguments (owner, package_name, object_name, overload, sequence, data_level, position, argument_name, data_type, in_out, data_length, data_precision, data_scale, char_length, type_owner, type_name, type_subname, pls_type) VALUES
  ('SCOTT', 'OBJ_PKG', 'GET_TAGS', NULL, 1, 0, 0, NULL, 'TABLE', 'OUT', NULL, NULL, NULL, 0, 'SCOTT', 'TAG_TAB', NULL, 'TAG_TAB');

-- SCOTT.OBJ_PKG.GET_REF
INSERT INTO all_arguments (owner, package_name, object_name, overload, sequence, data_level, position, argument_name, data_type, in_out, data_length, data_precision, data_scale, char_length, type_owner, type_name, type_subname, pls_type) VALUES
  ('SCOTT', 'OBJ_PKG', 'GET_REF', NULL, 1, 0, 1, 'P_REF', 'REF', 'OUT', NULL, NULL, NULL, 0, 'SCOTT', 'ADDRESS_T', NULL, 'REF ADDRESS_T');

-- SCOTT.BROKEN_PKG.DO_WORK
INSERT INTO all_arguments (owner, package_name, object_name, overload, sequence, data_level, position, argument_name, data_type, in_out, data_length, data_precision, data_scale, char_length, type_owner, type_name, type_subname, pls_type) VALUES
  ('SCOTT', 'BROKEN_PKG', 'DO_WORK', NULL, 1, 0, 1, 'P_ID', 'NUMBER', 'IN', NULL, NULL, NULL, 0, NULL, NULL, NULL, 'NUMBER');

-- SCOTT.NAMING_PKG.FORMAT overload 1
INSERT INTO all_arguments (owner, package_name, object_name, overload, sequence, data_level, position, argument_name, data_type, in_out, data_length, data_precision, data_scale, char_length, type_owner, type_name, type_subname, pls_type) VALUES
  ('SCOTT', 'NAMING_PKG', 'FORMAT', '1', 1, 0, 0, NULL, 'VARCHAR2', 'OUT', NULL, NULL, NULL, 0, NULL, NULL, NULL, 'VARCHAR2'),
  ('SCOTT', 'NAMING_PKG', 'FORMAT', '1', 2, 0, 1, 'P_VALUE', 'VARCHAR2', 'IN', NULL, NULL, NULL, 0, NULL, NULL, NULL, 'VARCHAR2');

-- SCOTT.NAMING_PKG.FORMAT overload 2
INSERT INTO all_arguments (owner, package_name, object_name, overload, sequence, data_level, position, argument_name, data_type, in_out, data_length, data_precision, data_scale, char_length, type_owner, type_name, type_subname, pls_type) VALUES
  ('SCOTT', 'NAMING_PKG', 'FORMAT', '2', 1, 0, 0, NULL, 'VARCHAR2', 'OUT', NULL, NULL, NULL, 0, NULL, NULL, NULL, 'VARCHAR2'),
  ('SCOTT', 'NAMING_PKG', 'FORMAT', '2', 2, 0, 1, 'P_VALUE', 'CHAR', 'IN', NULL, NULL, NULL, 0, NULL, NULL, NULL, 'CHAR');

-- SCOTT.NAMING_PKG.FORMAT overload 3
INSERT INTO all_arguments (owner, package_name, object_name, overload, sequence, data_level, position, argument_name, data_type, in_out, data_length, data_precision, data_scale, char_length, type_owner, type_name, type_subname, pls_type) VALUES
  ('SCOTT', 'NAMING_PKG', 'FORMAT', '3', 1, 0, 0, NULL, 'VARCHAR2', 'OUT', NULL, NULL, NULL, 0, NULL, NULL, NULL, 'VARCHAR2'),
  ('SCOTT', 'NAMING_PKG', 'FORMAT', '3', 2, 0, 1, 'P_VALUE', 'NUMBER', 'IN', NULL, NULL, NULL, 0, NULL, NULL, NULL, 'NUMBER');

-- SCOTT.NAMING_PKG.FORMAT overload 4
INSERT INTO all_arguments (owner, package_name, object_name, overload, sequence, data_level, position, argument_name, data_type, in_out, data_length, data_precision, data_scale, char_length, type_owner, type_name, type_subname, pls_type) VALUES
  ('SCOTT', 'NAMING_PKG', 'FORMAT', '4', 1, 0, 0, NULL, 'VARCHAR2', 'OUT', NULL, NULL, NULL, 0, NULL, NULL, NULL, 'VARCHAR2'),
  ('SCOTT', 'NAMING_PKG', 'FORMAT', '4', 2, 0, 1, 'P_VALUE', 'BINARY_INTEGER', 'IN', NULL, NULL, NULL, 0, NULL, NULL, NULL, 'PLS_INTEGER');

-- SCOTT.NAMING_PKG.STAMP overload 1
INSERT INTO all_arguments (owner, package_name, object_name, overload, sequence, data_level, position, argument_name, data_type, in_out, data_length, data_precision, data_scale, char_length, type_owner, type_name, type_subname, pls_type) VALUES
  ('SCOTT', 'NAMING_PKG', 'STAMP', '1', 1, 0, 1, 'P_WHEN', 'DATE', 'IN', NULL, NULL, NULL, 0, NULL, NULL, NULL, 'DATE');

-- SCOTT.NAMING_PKG.STAMP overload 2
INSERT INTO all_arguments (owner, package_name, object_name, overload, sequence, data_level, position, argument_name, data_type, in_out, data_length, data_precision, data_scale, char_length, type_owner, type_name, type_subname, pls_type) VALUES
  ('SCOTT', 'NAMING_PKG', 'STAMP', '2', 1, 0, 1, 'P_WHEN', 'TIMESTAMP', 'IN', NULL, NULL, 6, 0, NULL, NULL, NULL, 'TIMESTAMP');

-- SCOTT.NAMING_PKG.GET_VALUE
INSERT INTO all_arguments (owner, package_name, object_name, overload, sequence, data_level, position, argument_name, data_type, in_out, data_length, data_precision, data_scale, char_length, type_owner, type_name, type_subname, pls_type) VALUES
  ('SCOTT', 'NAMING_PKG', 'GET_VALUE', NULL, 1, 0, 0, NULL, 'VARCHAR2', 'OUT', NULL, NULL, NULL, 0, NULL, NULL, NULL, 'VARCHAR2'),
  ('SCOTT', 'NAMING_PKG', 'GET_VALUE', NULL, 2, 0, 1, 'P_KEY', 'VARCHAR2', 'IN', NULL, NULL, NULL, 0, NULL, NULL, NULL, 'VARCHAR2'),
  ('SCOTT', 'NAMING_PKG', 'GET_VALUE', NULL, 3, 0, 2, 'RESULT', 'NUMBER', 'OUT', NULL, NULL, NULL, 0, NULL, NULL, NULL, 'NUMBER');

-- SCOTT.NAMING_PKG.MEASURE
INSERT INTO all_arguments (owner, package_name, object_name, overload, sequence, data_level, position, argument_name, data_type, in_out, data_length, data_precision, data_scale, char_length, type_owner, type_name, type_subname, pls_type) VALUES
  ('SCOTT', 'NAMING_PKG', 'MEASURE', NULL, 1, 0, 1, 'LENGTH', 'NUMBER', 'IN', NULL, NULL, NULL, 0, NULL, NULL, NULL, 'NUMBER'),
  ('SCOTT', 'NAMING_PKG', 'MEASURE', NULL, 2, 0, 2, 'HIGH', 'NUMBER', 'IN', NULL, NULL, NULL, 0, NULL, NULL, NULL, 'NUMBER'),
  ('SCOTT', 'NAMING_PKG', 'MEASURE', NULL, 3, 0, 3, 'ADD_PARAM', 'VARCHAR2', 'IN', NULL, NULL, NULL, 0, NULL, NULL, NULL, 'VARCHAR2'),
  ('SCOTT', 'NAMING_PKG', 'MEASURE', NULL, 4, 0, 4, 'TRUE', 'PL/SQL BOOLEAN', 'IN', NULL, NULL, NULL, 0, NULL, NULL, NULL, 'BOOLEAN'),
  ('SCOTT', 'NAMING_PKG', 'MEASURE', NULL, 5, 0, 5, 'P_ITEMS', 'PL/SQL TABLE', 'IN/OUT', NULL, NULL, NULL, 0, 'SCOTT', 'NAMING_PKG', 'ITEM_TAB', NULL),
  ('SCOTT', 'NAMING_PKG', 'MEASURE', NULL, 6, 1, 1, NULL, 'VARCHAR2', 'IN/OUT', 20, NULL, NULL, 20, NULL, NULL, NULL, 'VARCHAR2');

-- SCOTT.NAMING_PKG.SAVE_DOC
INSERT INTO all_arguments (owner, package_name, object_name, overload, sequence, data_level, position, argument_name, data_type, in_out, data_length, data_precision, data_scale, char_length, type_owner, type_name, type_subname, pls_type) VALUES
  ('SCOTT', 'NAMING_PKG', 'SAVE_DOC', NULL, 1, 0, 1, 'P_DOC', 'PL/SQL RECORD', 'IN', NULL, NULL, NULL, 0, 'SCOTT', 'NAMING_PKG', 'DOC_REC', NULL),
  ('SCOTT', 'NAMING_PKG', 'SAVE_DOC', NULL, 2, 1, 1, 'SOURCE', 'VARCHAR2', 'IN', 100, NULL, NULL, 100, NULL, NULL, NULL, 'VARCHAR2'),
  ('SCOTT', 'NAMING_PKG', 'SAVE_DOC', NULL, 3, 1, 2, 'LTCLOB', 'CLOB', 'IN', 4000, NULL, NULL, 0, NULL, NULL, NULL, 'CLOB'),
  ('SCOTT', 'NAMING_PKG', 'SAVE_DOC', NULL, 4, 1, 3, 'ASSIGN', 'VARCHAR2', 'IN', 10, NULL, NULL, 10, NULL, NULL, NULL, 'VARCHAR2'),
  ('SCOTT', 'NAMING_PKG', 'SAVE_DOC', NULL, 5, 1, 4, 'FBODY', 'BLOB', 'IN', 4000, NULL, NULL, 0, NULL, NULL, NULL, 'BLOB'),
  ('SCOTT', 'NAMING_PKG', 'SAVE_DOC', NULL, 6, 1, 5, 'BODY', 'BLOB', 'IN', 4000, NULL, NULL, 0, NULL, NULL, NULL, 'BLOB'),
  ('SCOTT', 'NAMING_PKG', 'SAVE_DOC', NULL, 7, 1, 6, 'VALUE', 'VARCHAR2', 'IN', 10, NULL, NULL, 10, NULL, NULL, NULL, 'VARCHAR2');

-- SCOTT.NAMING_PKG.EXEC_PROC
INSERT INTO all_arguments (owner, package_name, object_name, overload, sequence, data_level, position, argument_name, data_type, in_out, data_length, data_precision, data_scale, char_length, type_owner, type_name, type_subname, pls_type) VALUES
  ('SCOTT', 'NAMING_PKG', 'EXEC_PROC', NULL, 0, 0, 1, NULL, NULL, 'IN', NULL, NULL, NULL, 0, NULL, NULL, NULL, NULL);

-- SCOTT.NAMING_PKG.ADD_PARAM overload 1
INSERT INTO all_arguments (owner, package_name, object_name, overload, sequence, data_level, position, argument_name, data_type, in_out, data_length, data_precision, data_scale, char_length, type_owner, type_name, type_subname, pls_type) VALUES
  ('SCOTT', 'NAMING_PKG', 'ADD_PARAM', '1', 1, 0, 1, 'P_NAME', 'VARCHAR2', 'IN', NULL, NULL, NULL, 0, NULL, NULL, NULL, 'VARCHAR2');

-- SCOTT.NAMING_PKG.ADD_PARAM overload 2
INSERT INTO all_arguments (owner, package_name, object_name, overload, sequence, data_level, position, argument_name, data_type, in_out, data_length, data_precision, data_scale, char_length, type_owner, type_name, type_subname, pls_type) VALUES
  ('SCOTT', 'NAMING_PKG', 'ADD_PARAM', '2', 1, 0, 1, 'P_ID', 'NUMBER', 'IN', NULL, NULL, NULL, 0, NULL, NULL, NULL, 'NUMBER');

-- SCOTT.NAMING_PKG.GET_ITEM overload 1
INSERT INTO all_arguments (owner, package_name, object_name, overload, sequence, data_level, position, argument_name, data_type, in_out, data_length, data_precision, data_scale, char_length, type_owner, type_name, type_subname, pls_type) VALUES
  ('SCOTT', 'NAMING_PKG', 'GET_ITEM', '1', 1, 0, 1, 'P_ID', 'NUMBER', 'IN', NULL, NULL, NULL, 0, NULL, NULL, NULL, 'NUMBER');

-- SCOTT.NAMING_PKG.GET_ITEM overload 2
INSERT INTO all_arguments (owner, package_name, object_name, overload, sequence, data_level, position, argument_name, data_type, in_out, data_length, data_precision, data_scale, char_length, type_owner, type_name, type_subname, pls_type) VALUES
  ('SCOTT', 'NAMING_PKG', 'GET_ITEM', '2', 1, 0, 1, 'P_NAME', 'VARCHAR2', 'IN', NULL, NULL, NULL, 0, NULL, NULL, NULL, 'VARCHAR2');

-- SCOTT.NAMING_PKG.GETITEM
INSERT INTO all_arguments (owner, package_name, object_name, overload, sequence, data_level, position, argument_name, data_type, in_out, data_length, data_precision, data_scale, char_length, type_owner, type_name, type_subname, pls_type) VALUES
  ('SCOTT', 'NAMING_PKG', 'GETITEM', NULL, 1, 0, 1, 'P_ID', 'NUMBER', 'IN', NULL, NULL, NULL, 0, NULL, NULL, NULL, 'NUMBER');

-- SCOTT.NAMING_PKG.O'NEIL
INSERT INTO all_arguments (owner, package_name, object_name, overload, sequence, data_level, position, argument_name, data_type, in_out, data_length, data_precision, data_scale, char_length, type_owner, type_name, type_subname, pls_type) VALUES
  ('SCOTT', 'NAMING_PKG', 'O''NEIL', NULL, 1, 0, 1, 'P_O''KEY', 'VARCHAR2', 'IN', NULL, NULL, NULL, 0, NULL, NULL, NULL, 'VARCHAR2'),
  ('SCOTT', 'NAMING_PKG', 'O''NEIL', NULL, 2, 0, 2, '$$', 'NUMBER', 'IN', NULL, NULL, NULL, 0, NULL, NULL, NULL, 'NUMBER'),
  ('SCOTT', 'NAMING_PKG', 'O''NEIL', NULL, 3, 0, 3, '##', 'NUMBER', 'IN', NULL, NULL, NULL, 0, NULL, NULL, NULL, 'NUMBER');

-- SCOTT.DATE_TIME.NOW
INSERT INTO all_arguments (owner, package_name, object_name, overload, sequence, data_level, position, argument_name, data_type, in_out, data_length, data_precision, data_scale, char_length, type_owner, type_name, type_subname, pls_type) VALUES
  ('SCOTT', 'DATE_TIME', 'NOW', NULL, 1, 0, 0, NULL, 'DATE', 'OUT', NULL, NULL, NULL, 0, NULL, NULL, NULL, 'DATE');

-- HR.HR_PKG.FIND_EMPLOYEE
INSERT INTO all_arguments (owner, package_name, object_name, overload, sequence, data_level, position, argument_name, data_type, in_out, data_length, data_precision, data_scale, char_length, type_owner, type_name, type_subname, pls_type) VALUES
  ('HR', 'HR_PKG', 'FIND_EMPLOYEE', NULL, 1, 0, 0, NULL, 'NUMBER', 'OUT', NULL, NULL, NULL, 0, NULL, NULL, NULL, 'NUMBER'),
  ('HR', 'HR_PKG', 'FIND_EMPLOYEE', NULL, 2, 0, 1, 'P_EMAIL', 'VARCHAR2', 'IN', NULL, NULL, NULL, 0, NULL, NULL, NULL, 'VARCHAR2');

-- HR.HR_PKG.HIRE
INSERT INTO all_arguments (owner, package_name, object_name, overload, sequence, data_level, position, argument_name, data_type, in_out, data_length, data_precision, data_scale, char_length, type_owner, type_name, type_subname, pls_type) VALUES
  ('HR', 'HR_PKG', 'HIRE', NULL, 1, 0, 1, 'P_EMP', 'PL/SQL RECORD', 'IN', NULL, NULL, NULL, 0, 'SCOTT', 'EMP_PKG', 'EMP_REC', NULL),
  ('HR', 'HR_PKG', 'HIRE', NULL, 2, 1, 1, 'ID', 'NUMBER', 'IN', 22, 6, 0, 0, NULL, NULL, NULL, 'NUMBER'),
  ('HR', 'HR_PKG', 'HIRE', NULL, 3, 1, 2, 'NAME', 'VARCHAR2', 'IN', 30, NULL, NULL, 30, NULL, NULL, NULL, 'VARCHAR2'),
  ('HR', 'HR_PKG', 'HIRE', NULL, 4, 1, 3, 'HIRED', 'TIMESTAMP', 'IN', 11, NULL, 6, 0, NULL, NULL, NULL, 'TIMESTAMP'),
  ('HR', 'HR_PKG', 'HIRE', NULL, 5, 1, 4, 'DOC', 'CLOB', 'IN', 4000, NULL, NULL, 0, NULL, NULL, NULL, 'CLOB');

-- HR.HR_PKG.SET_ADDRESS
INSERT INTO all_arguments (owner, package_name, object_name, overload, sequence, data_level, position, argument_name, data_type, in_out, data_length, data_precision, data_scale, char_length, type_owner, type_name, type_subname, pls_type) VALUES
  ('HR', 'HR_PKG', 'SET_ADDRESS', NULL, 1, 0, 1, 'P_ID', 'NUMBER', 'IN', NULL, NULL, NULL, 0, NULL, NULL, NULL, 'NUMBER'),
  ('HR', 'HR_PKG', 'SET_ADDRESS', NULL, 2, 0, 2, 'P_ADDR', 'OBJECT', 'IN', NULL, NULL, NULL, 0, 'SCOTT', 'ADDRESS_T', NULL, 'ADDRESS_T');

-- HR.HR_PKG.GET_JOB
INSERT INTO all_arguments (owner, package_name, object_name, overload, sequence, data_level, position, argument_name, data_type, in_out, data_length, data_precision, data_scale, char_length, type_owner, type_name, type_subname, pls_type) VALUES
  ('HR', 'HR_PKG', 'GET_JOB', NULL, 1, 0, 1, 'P_JOB_ID', 'VARCHAR2', 'IN', NULL, NULL, NULL, 0, NULL, NULL, NULL, 'VARCHAR2'),
  ('HR', 'HR_PKG', 'GET_JOB', NULL, 2, 0, 2, 'P_JOB', 'PL/SQL RECORD', 'OUT', NULL, NULL, NULL, 0, 'HR', 'HR_PKG', 'JOB_REC', NULL),
  ('HR', 'HR_PKG', 'GET_JOB', NULL, 3, 1, 1, 'JOB_ID', 'VARCHAR2', 'OUT', 10, NULL, NULL, 10, NULL, NULL, NULL, 'VARCHAR2'),
  ('HR', 'HR_PKG', 'GET_JOB', NULL, 4, 1, 2, 'JOB_TITLE', 'VARCHAR2', 'OUT', 35, NULL, NULL, 35, NULL, NULL, NULL, 'VARCHAR2'),
  ('HR', 'HR_PKG', 'GET_JOB', NULL, 5, 1, 3, 'MIN_SALARY', 'NUMBER', 'OUT', 22, 6, 0, 0, NULL, NULL, NULL, 'NUMBER'),
  ('HR', 'HR_PKG', 'GET_JOB', NULL, 6, 1, 4, 'MAX_SALARY', 'NUMBER', 'OUT', 22, 6, 0, 0, NULL, NULL, NULL, 'NUMBER');

-- HR.PAYROLL_ADMINISTRATION_PKG.RUN_PAYROLL
INSERT INTO all_arguments (owner, package_name, object_name, overload, sequence, data_level, position, argument_name, data_type, in_out, data_length, data_precision, data_scale, char_length, type_owner, type_name, type_subname, pls_type) VALUES
  ('HR', 'PAYROLL_ADMINISTRATION_PKG', 'RUN_PAYROLL', NULL, 1, 0, 1, 'P_MONTH', 'DATE', 'IN', NULL, NULL, NULL, 0, NULL, NULL, NULL, 'DATE');

-- HR.PAYROLL_ADMINISTRATION_PKG.LAST_RUN
INSERT INTO all_arguments (owner, package_name, object_name, overload, sequence, data_level, position, argument_name, data_type, in_out, data_length, data_precision, data_scale, char_length, type_owner, type_name, type_subname, pls_type) VALUES
  ('HR', 'PAYROLL_ADMINISTRATION_PKG', 'LAST_RUN', NULL, 1, 0, 0, NULL, 'DATE', 'OUT', NULL, NULL, NULL, 0, NULL, NULL, NULL, 'DATE');


-- Indexes for the queries the generator and the package list make.
CREATE INDEX all_arguments_by_package ON all_arguments (owner, package_name, object_name, sequence);
CREATE INDEX all_arguments_by_qualified_package ON all_arguments (owner || '.' || package_name, object_name, sequence);
CREATE INDEX all_objects_by_type ON all_objects (object_type, owner, object_name);
