-- Guilds open at level 10.
UPDATE tbl_openfunc SET RELEASED = 1 WHERE ID = 17;

-- The shop: a new offer every REFRESH_DELTA_TIME seconds, or at once for REFRESH_YB_COST ingots.
CREATE TABLE tbl_FactionShop_Base_init_conf (ID INTEGER PRIMARY KEY, REFRESH_YB_COST INTEGER, REFRESH_DELTA_TIME INTEGER);
INSERT INTO tbl_FactionShop_Base_init_conf (ID, REFRESH_YB_COST, REFRESH_DELTA_TIME) VALUES (1, 20, 3600);

-- COST_ID 10 is guild credit, 2 ingots. ITEM_STATE is the badge of the all-goods list: 1 new, 2 hot, 3 rare.
-- MIN_LEVEL is the guild's level that unlocks a goods; 6 and 7 lie above every guild's.
CREATE TABLE tbl_FactionShop_Prop_init_conf (
    ID INTEGER PRIMARY KEY, ITEM_ID INTEGER, ITEM_QTY INTEGER, COST_ID INTEGER, COST_QTY INTEGER, MIN_LEVEL INTEGER,
    ITEM_STATE INTEGER);
-- The first four rows repeat one goods, so that the all-goods list shows the run once for each change of count.
INSERT INTO tbl_FactionShop_Prop_init_conf (ID, ITEM_ID, ITEM_QTY, COST_ID, COST_QTY, MIN_LEVEL, ITEM_STATE) VALUES
    (1, 1000001, 1, 10, 20, 1, 1),
    (2, 1000001, 1, 10, 20, 1, 1),
    (3, 1000001, 2, 10, 35, 1, 0),
    (4, 1000001, 1, 10, 20, 1, 2);
WITH RECURSIVE
    goods(n, id) AS (VALUES (0, 1000002), (1, 1000003), (2, 1000004), (3, 1000005), (4, 1000006), (5, 1000007),
                            (6, 1100001), (7, 1100002), (8, 1100003), (9, 1100004), (10, 1100011), (11, 1100012),
                            (12, 1100013), (13, 1200011), (14, 1200012), (15, 1200021), (16, 1200022),
                            (17, 1300001), (18, 1300002), (19, 2200001), (20, 2200002), (21, 9000001)),
    row(i) AS (SELECT 5 UNION ALL SELECT i + 1 FROM row WHERE i < 91)
INSERT INTO tbl_FactionShop_Prop_init_conf (ID, ITEM_ID, ITEM_QTY, COST_ID, COST_QTY, MIN_LEVEL, ITEM_STATE)
SELECT i, id, 1 + i / 22, CASE WHEN i % 5 = 0 THEN 2 ELSE 10 END, CASE WHEN i % 5 = 0 THEN 5 + i % 15 ELSE 10 + 7 * (i % 13) END,
       1 + i % 7, i % 4
FROM row JOIN goods ON goods.n = i % 22;

-- The sandbox's guilds. LEVEL's row says how much experience, counted from nothing, ends it and how many fit.
CREATE TABLE srv_guild_level (LEVEL INTEGER PRIMARY KEY, NEXT_EXP INTEGER, CAPACITY INTEGER);
INSERT INTO srv_guild_level (LEVEL, NEXT_EXP, CAPACITY) VALUES
    (1, 1000, 20), (2, 3000, 25), (3, 6000, 30), (4, 10000, 40), (5, 20000, 60);

-- Coins for a point of contribution, points for an ingot, points a member may give a day, the days a leader must be
-- away to be impeached, and the deputies a guild may have.
CREATE TABLE srv_guild_rules (COIN_RATE INTEGER, YUANBAO_RATE INTEGER, DAILY_LIMIT INTEGER, IMPEACH_DAYS INTEGER,
                              MANAGERS INTEGER);
INSERT INTO srv_guild_rules (COIN_RATE, YUANBAO_RATE, DAILY_LIMIT, IMPEACH_DAYS, MANAGERS) VALUES (100, 10, 2000, 3, 2);

-- AGE is in seconds. ADMIT_AFTER: the guild takes a hero who applies after that many seconds; 0 never.
-- MEMBERS is how many stand-ins srv_guild_member makes for it.
CREATE TABLE srv_guild (ID INTEGER PRIMARY KEY, NAME TEXT, CAMP INTEGER, LEVEL INTEGER, EXPERIENCE INTEGER,
                        NOTICE TEXT, AGE INTEGER, ADMIT_AFTER INTEGER, MEMBERS INTEGER);
INSERT INTO srv_guild (ID, NAME, CAMP, LEVEL, EXPERIENCE, NOTICE, AGE, ADMIT_AFTER, MEMBERS) VALUES
    ( 1, 'Iron Vanguard',                   1, 5, 15200, 'Raids every evening. Bring potions.',       900000, 0, 60),
    ( 2, 'Dawnwatch',                       1, 4,  8800, 'Donate what you can, take what you need.',  850000, 0, 38),
    ( 3, '[color=ff0000]Red Hand[/color]',  3, 4,  7600, '[b]Bold[/b] claims, quiet deeds.',         800000, 0, 30),
    ( 4, 'Silver Pines',                    2, 3,  5900, 'We meet by the well at dusk.',              780000, 0, 27),
    ( 5, '%s%n%d',                          2, 3,  5100, '%s%s%s%n — the notice of a prankster.',     760000, 0, 22),
    ( 6, 'WWWWWWWWWWWWWWWWWWWWWWW',         1, 3,  4200, 'Wide of name, wide of heart.',              740000, 0, 25),
    ( 7, '龍之騎士團',                        3, 3,  3900, '歡迎新人！每晚八點集合。',                    720000, 0, 24),
    ( 8, 'Harbour Lights',                  2, 2,  2800, 'First line of the notice.' || char(10) || 'Second line, after a break.', 700000, 0, 18),
    ( 9, 'Moss Lanterns',                   1, 2,  2500, 'Gardeners and gatherers welcome.',          680000, 0, 16),
    (10, 'Stormcallers',                    3, 2,  2300, 'We fight in the rain.',                     660000, 0, 15),
    (11, 'Quiet Valley',                    2, 2,  2100, '',                                          640000, 0, 12),
    (12, 'Copper Kettles',                  1, 2,  1900, 'Tea first, then the dungeon.',              620000, 0, 14),
    (13, 'Ember Court',                     3, 2,  1700, 'Warm hearts, hot tempers.',                 600000, 0, 11),
    (14, 'Night Owls',                      2, 2,  1500, 'Online after midnight.',                    580000, 0, 10),
    (15, 'Wolfsbane',                       1, 2,  1300, 'No wolves allowed.',                        560000, 0, 9),
    (16, 'Sunken Bell',                     3, 1,   900, 'Listen for the bell.',                      540000, 0, 8),
    (17, 'Open Gate',                       1, 1,   800, 'Everyone is welcome: apply and you are in.', 520000, 5, 8),
    (18, 'Thistle Band',                    2, 1,   700, 'Prickly but loyal.',                        500000, 0, 7),
    (19, 'Glass Harbour',                   3, 1,   600, 'Handle with care.',                         480000, 0, 7),
    (20, 'Millstone',                       1, 1,   500, 'Slow and steady.',                          460000, 0, 6),
    (21, 'Lantern Road',                    2, 1,   400, 'Travellers rest here.',                     440000, 0, 6),
    (22, 'Fox Tail',                        3, 1,   300, 'Quick feet.',                               420000, 0, 5),
    (23, 'Salt & Cedar',                    1, 1,   200, 'Sailors and carpenters.',                   400000, 0, 4),
    (24, 'Far Meadow',                      2, 1,   100, 'The last guild on the road, and the quietest.', 380000, 0, 4);

-- Stand-ins of the guilds and, under guild 0, some without one. AWAY is seconds since they left; -1 while online.
CREATE TABLE srv_guild_member (GUILD_ID INTEGER, UID INTEGER PRIMARY KEY, NAME TEXT, LEVEL INTEGER, RANK INTEGER,
                               CONTRIBUTION INTEGER, AWAY INTEGER);
WITH RECURSIVE
    first(n, name) AS (VALUES (0, 'Aldo'), (1, 'Brin'), (2, 'Cora'), (3, 'Dagny'), (4, 'Edda'), (5, 'Finn'),
                              (6, 'Greta'), (7, 'Hal'), (8, 'Ines'), (9, 'Jory'), (10, 'Kell'), (11, 'Lune'),
                              (12, 'Mara'), (13, 'Nils'), (14, 'Odo'), (15, 'Pia'), (16, 'Quill'), (17, 'Rook'),
                              (18, 'Sable'), (19, 'Tam')),
    k(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM k WHERE i < 60)
INSERT INTO srv_guild_member (GUILD_ID, UID, NAME, LEVEL, RANK, CONTRIBUTION, AWAY)
SELECT g.ID, 800000 + g.ID * 100 + i, first.name || ' ' || substr('ABCDEFGHIJKLMNOPQRSTUVWXYZ', g.ID, 1) || i,
       10 + (i * 7 + g.ID) % 40, CASE WHEN i = 1 THEN 1 WHEN i = 2 AND g.MEMBERS > 6 THEN 2 ELSE 6 END,
       (g.MEMBERS - i + 1) * 37 + g.ID, CASE WHEN i % 3 = 0 OR i = 1 THEN -1 ELSE i * 3600 END
FROM srv_guild g JOIN k ON i <= g.MEMBERS JOIN first ON first.n = (i + g.ID) % 20;
-- Players type what they like.
UPDATE srv_guild_member SET NAME = '[color=00ff00]Green[/color]' WHERE UID = 800304;
UPDATE srv_guild_member SET NAME = '%s%n' WHERE UID = 800305;
UPDATE srv_guild_member SET NAME = 'Maximilian Bartholomew III' WHERE UID = 800306;
UPDATE srv_guild_member SET NAME = '月光の剣士' WHERE UID = 800307;
-- The leader of Open Gate has been away five days, and may be impeached.
UPDATE srv_guild_member SET AWAY = 5 * 86400 WHERE UID = 801701;
INSERT INTO srv_guild_member (GUILD_ID, UID, NAME, LEVEL, RANK, CONTRIBUTION, AWAY) VALUES
    (0, 809001, 'Wren Applewood', 14, 6, 0, 7200),
    (0, 809002, 'Ulla Stone',     22, 6, 0, 3600),
    (0, 809003, 'Vik Marsh',      18, 6, 0, -1),
    (0, 809004, 'Yara Quick',     31, 6, 0, -1);

-- Applications waiting in the guilds. AGE is in seconds.
CREATE TABLE srv_guild_application (GUILD_ID INTEGER, UID INTEGER, NAME TEXT, LEVEL INTEGER, AGE INTEGER);
INSERT INTO srv_guild_application (GUILD_ID, UID, NAME, LEVEL, AGE) VALUES
    (17, 809001, 'Wren Applewood', 14, 7200),
    (17, 809002, 'Ulla Stone',     22, 3600);
