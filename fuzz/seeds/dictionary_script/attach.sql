ATTACH DATABASE 'attached.db' AS x; CREATE TABLE x.t(a);
