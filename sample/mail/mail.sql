UPDATE tbl_openfunc SET RELEASED = 1 WHERE ID = 115;

-- The letters that a new hero finds waiting. ATTACHMENTS are goods as awards list them.
CREATE TABLE srv_welcome_mail (ID INTEGER PRIMARY KEY, SENDER TEXT, TITLE TEXT, BODY TEXT, ATTACHMENTS TEXT);
INSERT INTO srv_welcome_mail (ID, SENDER, TITLE, BODY, ATTACHMENTS) VALUES
    (1, 'Elder Rowan', 'Welcome to Oakvale', 'Traveller,
the road was long. Take these for the next one, and come and see me by the fountain.',
     '[{"ID":1,"NUM":500},{"ID":1000002,"NUM":3},{"ID":1000003,"NUM":2}]'),
    (2, 'Marigold', 'Lost my whelp', 'Have you seen a small green whelp? He bites, but only a little. Write back if you do!', '[]');
