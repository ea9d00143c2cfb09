-- The finest grade of ruby, and three more kinds: a piece takes one of each type into its four holes.
INSERT INTO tbl_bag_rock_init (ID, RID, NAME, QUALITY, TYPE, GRADE, PRICE, SELL_PRICE, EFFECT_DESC, DESCRIPTION) VALUES
    (1200013, 1200013, 'Flawless Ruby',   4, 1, 3, 900, 225, 'Attack +60', 'Set it in a weapon.'),
    (1200031, 1200031, 'Rough Topaz',     2, 3, 1, 100, 25,  'Life +40',   'Set it in armour.'),
    (1200041, 1200041, 'Rough Emerald',   2, 4, 1, 100, 25,  'Skill +8',   'Set it in a weapon.'),
    (1200051, 1200051, 'Rough Amethyst',  2, 5, 1, 100, 25,  'Magic +8',   'Set it in a charm.');

INSERT INTO tbl_openfunc (ID, RELEASED, OPEN_STYLE, OPEN_PARA, ICON_TYPE, ICON_NUM, OPEN_FUNC, FUNC_DETAIL) VALUES
    (36, 1, 1, 3, 0, 0, 'Gem Rocks', 'Merge rocks and set them in your gear');

-- What a new hero finds in his rock bag, in its order.
CREATE TABLE srv_starting_rocks (GOODS INTEGER, COUNT INTEGER);
INSERT INTO srv_starting_rocks (GOODS, COUNT) VALUES
    (1200011, 5), (1200021, 2), (1200031, 1), (1200041, 1), (1200051, 1);

-- The gem draw: four kinds, each drawn with a token of its own or for yuanbao. ID is the token's goods id.
INSERT INTO tbl_bag_material_conf (ID, RID, NAME, QUALITY, LEVEL, SELL_PRICE, DESCRIPTION) VALUES
    (1000021, 1000021, 'Copper Token', 1, 1, 5,  'One try at the old mine.'),
    (1000022, 1000022, 'Silver Token', 2, 1, 10, 'Three tries at the old mine.'),
    (1000023, 1000023, 'Gold Token',   3, 1, 20, 'Five tries at the old mine.'),
    (1000024, 1000024, 'Star Token',   4, 1, 50, 'Ten tries at the old mine.');
CREATE TABLE tbl_gem_consume_conf (ID INTEGER PRIMARY KEY, SID TEXT, YBCOST INTEGER, number INTEGER);
INSERT INTO tbl_gem_consume_conf (ID, SID, YBCOST, number) VALUES
    (1000021, '12601021', 10, 1), (1000022, '12601022', 28, 1), (1000023, '12601023', 45, 1),
    (1000024, '12601024', 88, 1);

-- How many goods a draw of each kind gives, and what it gives them from, by weight.
CREATE TABLE srv_gem_kind (KIND INTEGER PRIMARY KEY, DRAWS INTEGER);
INSERT INTO srv_gem_kind (KIND, DRAWS) VALUES (1000021, 1), (1000022, 3), (1000023, 5), (1000024, 10);
CREATE TABLE srv_gem_draw (KIND INTEGER, GOODS INTEGER, NUM INTEGER, WEIGHT INTEGER);
INSERT INTO srv_gem_draw (KIND, GOODS, NUM, WEIGHT) VALUES
    (1000021, 1200011, 1, 40), (1000021, 1200021, 1, 40), (1000021, 1000003, 2, 20),
    (1000022, 1200011, 1, 30), (1000022, 1200031, 1, 30), (1000022, 1200041, 1, 30), (1000022, 1200013, 1, 10),
    (1000023, 1200012, 1, 30), (1000023, 1200022, 1, 30), (1000023, 1200051, 1, 25), (1000023, 1200013, 1, 15),
    (1000024, 1200012, 1, 25), (1000024, 1200022, 1, 25), (1000024, 1200013, 1, 25), (1000024, 1100005, 1, 10),
    (1000024, 1000006, 1, 15);
