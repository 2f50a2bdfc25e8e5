/* The patient list's order within one AKTYW value, both ways: a page starts
   after the last row of the one before it, and the last page is read from
   the end, so every page costs what the first does. */

CREATE INDEX IX_PACJENCI_AKTYW_KOLEJNOSC ON PACJENCI (AKTYW, NAZWISKO, IMIE, ID);
CREATE DESCENDING INDEX IX_PACJENCI_AKTYW_KOLEJNOSC_M ON PACJENCI (AKTYW, NAZWISKO, IMIE, ID);
