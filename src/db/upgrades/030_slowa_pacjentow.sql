/* Patient search by words: every word of a patient's surname, first name and
   post town, folded to capital ASCII letters (Polish and the other letters of
   Windows-1250 lose their marks), kept by triggers so that a word prefix is an
   index lookup. Each row also holds all the patient's words (" ZOLC ANNA
   WIELICZKA "), so the other words of a search are checked on the rows the
   index gives without reading anything else. The fold is the one of
   patients/SlowaSzukania.cpp: the table below maps each Windows-1250 byte to
   its folded letter, a blank separating words. Birth dates get an index of
   their own for the same search. */

CREATE TABLE PACJENCI_SLOWA (
  PACJENT_ID  INTEGER NOT NULL,
  SLOWO       VARCHAR(64) CHARACTER SET ASCII NOT NULL,
  WSZYSTKIE   VARCHAR(200) CHARACTER SET ASCII NOT NULL,
  CONSTRAINT PK_PACJENCI_SLOWA PRIMARY KEY (PACJENT_ID, SLOWO)
);

CREATE INDEX IX_PACJENCI_SLOWA_SLOWO ON PACJENCI_SLOWA (SLOWO);
CREATE INDEX IX_PACJENCI_DATAUR ON PACJENCI (DATAUR);

SET TERM ^ ;

/* The folded words of a text, in order, repeats included, each with all of
   them between blanks. */
CREATE PROCEDURE SLOWA_SZUKANIA (TEKST VARCHAR(200))
RETURNS (SLOWO VARCHAR(64) CHARACTER SET ASCII, WSZYSTKIE VARCHAR(200) CHARACTER SET ASCII)
AS
DECLARE MAPA CHAR(256) CHARACTER SET ASCII;
DECLARE I INTEGER = 1;
DECLARE J INTEGER;
DECLARE N INTEGER;
DECLARE Z CHAR(1) CHARACTER SET ASCII;
BEGIN
  MAPA = '                                '
      || '                0123456789      '
      || ' ABCDEFGHIJKLMNOPQRSTUVWXYZ     '
      || ' ABCDEFGHIJKLMNOPQRSTUVWXYZ     '
      || '          S STZZ          S STZZ'
      || '   L A    S    Z   L     AS L LZ'
      || 'RAAAALCCCEEEEIIDDNNOOOO RUUUUYTS'
      || 'RAAAALCCCEEEEIIDDNNOOOO RUUUUYT ';
  WSZYSTKIE = ' ';
  SLOWO = '';
  N = CHAR_LENGTH(COALESCE(TEKST, ''));
  WHILE (I <= N) DO
  BEGIN
    Z = SUBSTRING(MAPA FROM ASCII_VAL(SUBSTRING(TEKST FROM I FOR 1)) + 1 FOR 1);
    IF (Z = ' ') THEN
    BEGIN
      IF (CHAR_LENGTH(SLOWO) > 0) THEN WSZYSTKIE = WSZYSTKIE || SLOWO || ' ';
      SLOWO = '';
    END
    ELSE IF (CHAR_LENGTH(SLOWO) < 64) THEN
      SLOWO = SLOWO || Z;
    I = I + 1;
  END
  IF (CHAR_LENGTH(SLOWO) > 0) THEN WSZYSTKIE = WSZYSTKIE || SLOWO || ' ';
  /* Each word of the list, the list with it. */
  I = 2;
  N = CHAR_LENGTH(WSZYSTKIE);
  WHILE (I < N) DO
  BEGIN
    J = POSITION(' ', WSZYSTKIE, I);
    SLOWO = SUBSTRING(WSZYSTKIE FROM I FOR J - I);
    SUSPEND;
    I = J + 1;
  END
END^

CREATE TRIGGER PACJENCI_SLOWA_AIU FOR PACJENCI
ACTIVE AFTER INSERT OR UPDATE POSITION 10
AS
BEGIN
  IF (UPDATING) THEN
  BEGIN
    IF (NEW.ID = OLD.ID AND NEW.NAZWISKO IS NOT DISTINCT FROM OLD.NAZWISKO
        AND NEW.IMIE IS NOT DISTINCT FROM OLD.IMIE AND NEW.POCZTA IS NOT DISTINCT FROM OLD.POCZTA) THEN
      EXIT;
    DELETE FROM PACJENCI_SLOWA WHERE PACJENT_ID = OLD.ID;
  END
  INSERT INTO PACJENCI_SLOWA (PACJENT_ID, SLOWO, WSZYSTKIE)
    SELECT DISTINCT NEW.ID, S.SLOWO, S.WSZYSTKIE
    FROM SLOWA_SZUKANIA(COALESCE(NEW.NAZWISKO, '') || ' ' || COALESCE(NEW.IMIE, '') || ' ' || COALESCE(NEW.POCZTA, '')) S;
END^

CREATE TRIGGER PACJENCI_SLOWA_AD FOR PACJENCI
ACTIVE AFTER DELETE POSITION 10
AS
BEGIN
  DELETE FROM PACJENCI_SLOWA WHERE PACJENT_ID = OLD.ID;
END^

SET TERM ; ^

/* The patients already in the register, written in word order so that the
   rows of one word lie together on few pages (the search reads a word's rows
   as a run); a step cut short goes on where it stopped. */
INSERT INTO PACJENCI_SLOWA (SLOWO, PACJENT_ID, WSZYSTKIE)
  SELECT DISTINCT S.SLOWO, P.ID, S.WSZYSTKIE
  FROM PACJENCI P
    LEFT JOIN SLOWA_SZUKANIA(COALESCE(P.NAZWISKO, '') || ' ' || COALESCE(P.IMIE, '') || ' ' || COALESCE(P.POCZTA, '')) S
      ON 1 = 1
  WHERE S.SLOWO IS NOT NULL
    AND NOT EXISTS (SELECT 1 FROM PACJENCI_SLOWA X WHERE X.PACJENT_ID = P.ID)
  ORDER BY 1, 2;
