-- The shared shipment log on a PostgreSQL server: the table every station writes, its indexes,
-- and the role "tallyport_station" whose members may only read, add and delete shipment rows.
-- Run it once, as the role that is to own the table, in a new database made with UTF8:
--   createdb --encoding=UTF8 --template=template0 tallyport
--   psql --dbname=tallyport --set=ON_ERROR_STOP=1 --file=store/shared-log.sql
-- Then give each station a login in that role (README, "A shared log for several stations").
begin;

create table 发货数据库 (
    -- Ids are never handed out twice, and never chosen by a station.
    编号 bigint generated always as identity primary key,
    商品名称 text,
    买家姓名 text,
    快递公司 text,
    快递编号 text,
    发货时间 text
);

-- One record per tracking number, compared exactly (letter case and spaces count), as the
-- program compares them before an entry. Being an index, it also decides between two stations
-- that store the same number at the same moment: the second insert stores nothing.
create unique index 发货数据库_快递编号 on 发货数据库 (快递编号);

-- The look-up before an entry matches the letters A-Z in either case.
create index 发货数据库_快递编号_字母 on 发货数据库 (lower(快递编号 collate "C"));

create role tallyport_station nologin;
grant select, delete on 发货数据库 to tallyport_station;
grant insert (商品名称, 买家姓名, 快递公司, 快递编号, 发货时间) on 发货数据库 to tallyport_station;

commit;
