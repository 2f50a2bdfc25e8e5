/* The declarations import runs on one workstation at a time: it holds row 1
   locked (no wait) for its whole run and writes who it is into row 2, which
   a refused workstation reads to name the one importing. */

CREATE TABLE BLOKADA_IMPORTU (
  ID          SMALLINT NOT NULL PRIMARY KEY,
  STANOWISKO  VARCHAR(63),
  UZYTKOWNIK  VARCHAR(63),
  OD          TIMESTAMP
);

UPDATE OR INSERT INTO BLOKADA_IMPORTU (ID) VALUES (1) MATCHING (ID);
UPDATE OR INSERT INTO BLOKADA_IMPORTU (ID) VALUES (2) MATCHING (ID);
