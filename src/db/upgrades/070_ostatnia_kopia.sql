-- Every backup that was made and checked, so that each workstation can show
-- the date of the last good one (the nightly job may run on another machine).
CREATE TABLE ORBE_KOPIE (
  WYKONANO TIMESTAMP NOT NULL,
  PLIK VARCHAR(1000),
  SPRAWDZONA CHAR(1) DEFAULT 'N' NOT NULL
);
CREATE DESCENDING INDEX IX_ORBE_KOPIE_WYKONANO ON ORBE_KOPIE (WYKONANO);
