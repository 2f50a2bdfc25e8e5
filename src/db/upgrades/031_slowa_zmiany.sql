/* The words of a patient cost less to keep. The fold of a usual name (capital
   or small letters, Polish ones, digits, blanks and hyphens) is made by the
   engine's string functions instead of a step per character; any other text
   still takes the table below, so the words are the same as before. A change
   of the name or the town now touches only the rows whose word list changed:
   the words that stay get the new list in place, new words are added and
   words gone are removed, instead of all of them removed and written again at
   other pages. An import that changes many towns writes a few pages a
   patient instead of a dozen. */

/* The words that are not a patient's first one (of his second surname, his
   first name, his town): a word search walks the list from the typed word
   and sorts only the patients it names by such a word. */
CREATE INDEX IX_PACJENCI_SLOWA_DALSZE ON PACJENCI_SLOWA
  COMPUTED BY (IIF(WSZYSTKIE STARTING WITH ' ' || SLOWO || ' ', NULL, SLOWO));

SET TERM ^ ;

CREATE OR ALTER PROCEDURE SLOWA_SZUKANIA (TEKST VARCHAR(200))
RETURNS (SLOWO VARCHAR(64) CHARACTER SET ASCII, WSZYSTKIE VARCHAR(200) CHARACTER SET ASCII)
AS
DECLARE MAPA CHAR(256) CHARACTER SET ASCII;
DECLARE T VARCHAR(200);
DECLARE I INTEGER = 1;
DECLARE J INTEGER;
DECLARE N INTEGER;
DECLARE Z CHAR(1) CHARACTER SET ASCII;
BEGIN
  WSZYSTKIE = ' ';
  /* Polish letters by their Windows-1250 codes (the script stays ASCII). */
  T = COALESCE(TEKST, '');
  T = REPLACE(T, ASCII_CHAR(165), 'A');
  T = REPLACE(T, ASCII_CHAR(198), 'C');
  T = REPLACE(T, ASCII_CHAR(202), 'E');
  T = REPLACE(T, ASCII_CHAR(163), 'L');
  T = REPLACE(T, ASCII_CHAR(209), 'N');
  T = REPLACE(T, ASCII_CHAR(211), 'O');
  T = REPLACE(T, ASCII_CHAR(140), 'S');
  T = REPLACE(T, ASCII_CHAR(143), 'Z');
  T = REPLACE(T, ASCII_CHAR(175), 'Z');
  T = REPLACE(T, ASCII_CHAR(185), 'A');
  T = REPLACE(T, ASCII_CHAR(230), 'C');
  T = REPLACE(T, ASCII_CHAR(234), 'E');
  T = REPLACE(T, ASCII_CHAR(179), 'L');
  T = REPLACE(T, ASCII_CHAR(241), 'N');
  T = REPLACE(T, ASCII_CHAR(243), 'O');
  T = REPLACE(T, ASCII_CHAR(156), 'S');
  T = REPLACE(T, ASCII_CHAR(159), 'Z');
  T = REPLACE(T, ASCII_CHAR(191), 'Z');
  T = UPPER(REPLACE(T, '-', ' '));
  IF (T SIMILAR TO '[ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789 ]*') THEN
  BEGIN
    /* Words between blanks, each cut to the word's length. */
    N = CHAR_LENGTH(T);
    WHILE (I <= N) DO
    BEGIN
      J = POSITION(' ', T, I);
      IF (J = 0) THEN J = N + 1;
      IF (J > I) THEN
        WSZYSTKIE = WSZYSTKIE || SUBSTRING(T FROM I FOR MINVALUE(J - I, 64)) || ' ';
      I = J + 1;
    END
  END
  ELSE
  BEGIN
    MAPA = '                                '
        || '                0123456789      '
        || ' ABCDEFGHIJKLMNOPQRSTUVWXYZ     '
        || ' ABCDEFGHIJKLMNOPQRSTUVWXYZ     '
        || '          S STZZ          S STZZ'
        || '   L A    S    Z   L     AS L LZ'
        || 'RAAAALCCCEEEEIIDDNNOOOO RUUUUYTS'
        || 'RAAAALCCCEEEEIIDDNNOOOO RUUUUYT ';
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
  END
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

CREATE OR ALTER TRIGGER PACJENCI_SLOWA_AIU FOR PACJENCI
ACTIVE AFTER INSERT OR UPDATE POSITION 10
AS
DECLARE S VARCHAR(64) CHARACTER SET ASCII;
DECLARE W VARCHAR(200) CHARACTER SET ASCII = ' ';
DECLARE STARE VARCHAR(200) CHARACTER SET ASCII;
DECLARE ZAPISANE VARCHAR(200) CHARACTER SET ASCII = ' ';
DECLARE NA_MIEJSCU BOOLEAN;
BEGIN
  IF (UPDATING) THEN
  BEGIN
    IF (NEW.ID = OLD.ID AND NEW.NAZWISKO IS NOT DISTINCT FROM OLD.NAZWISKO
        AND NEW.IMIE IS NOT DISTINCT FROM OLD.IMIE AND NEW.POCZTA IS NOT DISTINCT FROM OLD.POCZTA) THEN
      EXIT;
    IF (NEW.ID <> OLD.ID) THEN
      DELETE FROM PACJENCI_SLOWA WHERE PACJENT_ID = OLD.ID;
  END
  /* The rows of the patient's key are changed in place when he keeps it. */
  NA_MIEJSCU = UPDATING AND NEW.ID = OLD.ID;
  /* Each word once (a repeated one is skipped without a sort). */
  FOR SELECT SLOWO, WSZYSTKIE
      FROM SLOWA_SZUKANIA(COALESCE(NEW.NAZWISKO, '') || ' ' || COALESCE(NEW.IMIE, '') || ' ' || COALESCE(NEW.POCZTA, ''))
      INTO :S, :W
  DO
  BEGIN
    IF (NA_MIEJSCU AND STARE IS NULL) THEN
    BEGIN
      /* The same words in another spelling (small letters, marks): nothing to write. */
      STARE = COALESCE((SELECT FIRST 1 WSZYSTKIE FROM PACJENCI_SLOWA WHERE PACJENT_ID = NEW.ID), '');
      IF (STARE = W) THEN EXIT;
    END
    IF (POSITION(' ' || S || ' ' IN ZAPISANE) = 0) THEN
    BEGIN
      IF (NA_MIEJSCU) THEN
        UPDATE OR INSERT INTO PACJENCI_SLOWA (PACJENT_ID, SLOWO, WSZYSTKIE) VALUES (NEW.ID, :S, :W)
          MATCHING (PACJENT_ID, SLOWO);
      ELSE
        INSERT INTO PACJENCI_SLOWA (PACJENT_ID, SLOWO, WSZYSTKIE) VALUES (NEW.ID, :S, :W);
      ZAPISANE = ZAPISANE || S || ' ';
    END
  END
  /* Rows still holding another list are of words gone. */
  IF (NA_MIEJSCU) THEN
    DELETE FROM PACJENCI_SLOWA WHERE PACJENT_ID = NEW.ID AND WSZYSTKIE <> :W;
END^

SET TERM ; ^
