-- as the sqlite3 shell dumps a database
PRAGMA foreign_keys=OFF;
BEGIN TRANSACTION;
CREATE TABLE all_objects (owner, object_name, object_type, status);
INSERT INTO all_objects VALUES('SCOTT','PKG','PACKAGE','VALID');
/* arguments */ CREATE TABLE all_arguments (owner, package_name, object_name, overload, sequence, data_level,
  position, argument_name, data_type, in_out, data_length, data_precision, data_scale);
SAVEPOINT a; INSERT INTO all_arguments SELECT owner, object_name, 'SUB', NULL, 1, 0, 1, upper('p'), 'NUMBER', 'IN', 22, NULL, NULL FROM all_objects; RELEASE a;
CREATE INDEX by_owner ON all_arguments (owner);
COMMIT;
