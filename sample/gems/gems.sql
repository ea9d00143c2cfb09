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
