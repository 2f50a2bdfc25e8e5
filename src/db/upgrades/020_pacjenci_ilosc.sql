/* The number of patients per AKTYW value, kept without reading PACJENCI:
   every insert, delete and change of AKTYW adds a row of +1 or -1, so that
   workstations never wait on one counter row. The rows are summed when the
   list counts and folded into one row per value now and then. */

CREATE TABLE PACJENCI_ILOSC (
  AKTYW  CHAR(1) NOT NULL,
  ILOSC  INTEGER NOT NULL
);

SET TERM ^ ;

CREATE TRIGGER PACJENCI_ILOSC_AIUD FOR PACJENCI
ACTIVE AFTER INSERT OR UPDATE OR DELETE POSITION 10
AS
BEGIN
  IF (INSERTING) THEN
    INSERT INTO PACJENCI_ILOSC (AKTYW, ILOSC) VALUES (NEW.AKTYW, 1);
  ELSE IF (DELETING) THEN
    INSERT INTO PACJENCI_ILOSC (AKTYW, ILOSC) VALUES (OLD.AKTYW, -1);
  ELSE IF (NEW.AKTYW IS DISTINCT FROM OLD.AKTYW) THEN
  BEGIN
    INSERT INTO PACJENCI_ILOSC (AKTYW, ILOSC) VALUES (OLD.AKTYW, -1);
    INSERT INTO PACJENCI_ILOSC (AKTYW, ILOSC) VALUES (NEW.AKTYW, 1);
  END
END^

/* The starting count, made after the trigger is in place; run again (a step
   cut short), it counts anew instead of adding. */
EXECUTE BLOCK AS
BEGIN
  DELETE FROM PACJENCI_ILOSC;
  INSERT INTO PACJENCI_ILOSC (AKTYW, ILOSC) SELECT AKTYW, COUNT(*) FROM PACJENCI GROUP BY AKTYW;
END^

SET TERM ; ^
