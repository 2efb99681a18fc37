CREATE TABLE all_objects (owner, object_name, object_type, status);
CREATE TABLE all_arguments (owner, package_name, object_name, overload, sequence, data_level, position,
  argument_name, data_type, in_out, data_length, data_precision, data_scale);
INSERT INTO all_objects VALUES ('SCOTT', 'PKG', 'PACKAGE', 'VALID');
INSERT INTO all_arguments VALUES ('SCOTT', 'PKG', 'SUB', NULL, 1, 0, 1, 'P_ID', 'NUMBER', 'IN', 22, NULL, NULL);
