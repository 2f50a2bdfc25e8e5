-- run-if: select count(*) from RDB$DATABASE where not exists (select 1 from PACJENCI where PESEL <> '' group by nullif(PESEL, '') having count(*) > 1)
/* One patient per PESEL; an empty PESEL counts as none. A database that
   already holds a PESEL twice gets the index on the first connect after the
   duplicates are resolved (orbe-admin duplikaty-pesel lists them). */

CREATE UNIQUE INDEX UX_PACJENCI_PESEL ON PACJENCI COMPUTED BY (NULLIF(PESEL, ''));
