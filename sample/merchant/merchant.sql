-- Pippa sells wares for coins, her sister Poppy gems for yuanbao.
UPDATE tbl_npc SET TYPE = 1 WHERE ID = 1003;
UPDATE tbl_npc SET TYPE = 2 WHERE ID = 2003;

-- What each merchant sells. PRICE is that of one piece; MONEY 1 is coins, 2 yuanbao.
CREATE TABLE srv_merchant_goods (NPC INTEGER, GID INTEGER, GOODS INTEGER, COUNT INTEGER, PRICE INTEGER,
                                 MONEY INTEGER, PRIMARY KEY (NPC, GID));
INSERT INTO srv_merchant_goods (NPC, GID, GOODS, COUNT, PRICE, MONEY) VALUES
    (1003, 1, 1000001, 5,   8, 1),
    (1003, 2, 1000002, 1,  60, 1),
    (1003, 3, 1000004, 2,  90, 1),
    (1003, 4, 1100001, 1, 300, 1),
    (1003, 5, 1100011, 1, 250, 1),
    (1003, 6, 9000001, 1, 200, 1),
    (1003, 7, 1100041, 1, 9000, 1),
    (2003, 1, 1200011, 1,   5, 2),
    (2003, 2, 1200021, 1,   5, 2),
    (2003, 3, 1200012, 1,  15, 2),
    (2003, 4, 1000007, 1,  20, 2);

-- The honour exchange. Each goods once; YB 0 is not sold for yuanbao.
CREATE TABLE tbl_honor_business_conf (GID INTEGER PRIMARY KEY, NUM INTEGER, ID INTEGER, HONOR INTEGER, YB INTEGER);
INSERT INTO tbl_honor_business_conf (GID, NUM, ID, HONOR, YB) VALUES
    (1, 2, 1000005,  50,  0),
    (2, 1, 1000006, 120, 10),
    (3, 1, 1200012, 200, 15),
    (4, 1, 1100012, 300,  0),
    (5, 1, 1000007, 500, 40),
    (6, 1, 9000001,  80,  5);
