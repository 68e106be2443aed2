-- The country database: one row per country of the currency table, its
-- currency's name as FirstName; the other facts are left for the user.
CREATE TABLE PhoneList (
    Id INTEGER PRIMARY KEY AUTOINCREMENT,
    LastName TEXT,
    FirstName TEXT,
    WorkAddress TEXT,
    WorkRegion TEXT,
    WorkCity TEXT,
    WorkPostalCode TEXT,
    WorkCountry TEXT,
    WorkPhone TEXT,
    HomeAddress TEXT,
    HomeRegion TEXT,
    HomeCity TEXT,
    HomePostalCode TEXT,
    HomeCountry TEXT,
    HomePhone TEXT,
    Notes TEXT
);
-- The window reads the records in this order, its names without regard to
-- case: from this index rather than sorting them at every read.
CREATE INDEX PhoneListOrder ON PhoneList (LastName COLLATE NOCASE, FirstName COLLATE NOCASE, Id);
INSERT INTO PhoneList (LastName, FirstName) VALUES ('Abesinia', 'Birr');
INSERT INTO PhoneList (LastName, FirstName) VALUES ('Afganistan', 'Afghani');
INSERT INTO PhoneList (LastName, FirstName) VALUES ('Albania', 'Lek');
INSERT INTO PhoneList (LastName, FirstName) VALUES ('Aljazair', 'Dinar');
INSERT INTO PhoneList (LastName, FirstName) VALUES ('Angola', 'Kwanza');
INSERT INTO PhoneList (LastName, FirstName) VALUES ('Argentina', 'Peso');
INSERT INTO PhoneList (LastName, FirstName) VALUES ('Australia', 'Dollar');
INSERT INTO PhoneList (LastName, FirstName) VALUES ('Austria', 'Schilling');
INSERT INTO PhoneList (LastName, FirstName) VALUES ('Bangladesh', 'Taka');
INSERT INTO PhoneList (LastName, FirstName) VALUES ('Belgium', 'Franc');
INSERT INTO PhoneList (LastName, FirstName) VALUES ('Bolivia', 'Boliviano');
INSERT INTO PhoneList (LastName, FirstName) VALUES ('Brazilia', 'Cruzeiro');
INSERT INTO PhoneList (LastName, FirstName) VALUES ('Brunei', 'Dollar');
INSERT INTO PhoneList (LastName, FirstName) VALUES ('Bulgaria', 'Lev');
INSERT INTO PhoneList (LastName, FirstName) VALUES ('Burma', 'Kyat');
INSERT INTO PhoneList (LastName, FirstName) VALUES ('Canada', 'Dollar');
INSERT INTO PhoneList (LastName, FirstName) VALUES ('Ceylon', 'Rupee');
INSERT INTO PhoneList (LastName, FirstName) VALUES ('Chad', 'Franc');
INSERT INTO PhoneList (LastName, FirstName) VALUES ('Chekoslowakia', 'Koruna');
INSERT INTO PhoneList (LastName, FirstName) VALUES ('Chili', 'Peso');
INSERT INTO PhoneList (LastName, FirstName) VALUES ('China', 'Yuan');
INSERT INTO PhoneList (LastName, FirstName) VALUES ('Denmark', 'Krone');
INSERT INTO PhoneList (LastName, FirstName) VALUES ('Dominika', 'Peso');
INSERT INTO PhoneList (LastName, FirstName) VALUES ('El Salvadore', 'Colon');
INSERT INTO PhoneList (LastName, FirstName) VALUES ('Emirate Arab', 'Dirham');
INSERT INTO PhoneList (LastName, FirstName) VALUES ('England', 'Pound');
INSERT INTO PhoneList (LastName, FirstName) VALUES ('Equador', 'Sucre');
INSERT INTO PhoneList (LastName, FirstName) VALUES ('Ethiopia', 'Birr');
INSERT INTO PhoneList (LastName, FirstName) VALUES ('Europa', 'Euro');
INSERT INTO PhoneList (LastName, FirstName) VALUES ('Finlandia', 'Markka');
INSERT INTO PhoneList (LastName, FirstName) VALUES ('Franch', 'Franc');
INSERT INTO PhoneList (LastName, FirstName) VALUES ('Germany', 'Mark');
INSERT INTO PhoneList (LastName, FirstName) VALUES ('Ghana', 'Cedi');
INSERT INTO PhoneList (LastName, FirstName) VALUES ('Guatemala', 'Quetzal');
INSERT INTO PhoneList (LastName, FirstName) VALUES ('Haiti', 'Gourde');
INSERT INTO PhoneList (LastName, FirstName) VALUES ('Holland', 'Guilder');
INSERT INTO PhoneList (LastName, FirstName) VALUES ('Honduras', 'Lempira');
INSERT INTO PhoneList (LastName, FirstName) VALUES ('Hongaria', 'Forint');
INSERT INTO PhoneList (LastName, FirstName) VALUES ('HongKong', 'Dollar');
INSERT INTO PhoneList (LastName, FirstName) VALUES ('India', 'Rupee');
INSERT INTO PhoneList (LastName, FirstName) VALUES ('Indonesia', 'Rupiah');
INSERT INTO PhoneList (LastName, FirstName) VALUES ('Irak', 'Dinar');
INSERT INTO PhoneList (LastName, FirstName) VALUES ('Iran', 'Rial');
INSERT INTO PhoneList (LastName, FirstName) VALUES ('Islandia', 'Krona');
INSERT INTO PhoneList (LastName, FirstName) VALUES ('Israel', 'Shekel');
INSERT INTO PhoneList (LastName, FirstName) VALUES ('Jamaika', 'Dollar');
INSERT INTO PhoneList (LastName, FirstName) VALUES ('Japan', 'Yen');
INSERT INTO PhoneList (LastName, FirstName) VALUES ('Kambodia', 'Riel');
INSERT INTO PhoneList (LastName, FirstName) VALUES ('Kamerun', 'Franc');
INSERT INTO PhoneList (LastName, FirstName) VALUES ('Kenya', 'Shilling');
INSERT INTO PhoneList (LastName, FirstName) VALUES ('Kolombia', 'Peso');
INSERT INTO PhoneList (LastName, FirstName) VALUES ('Kuwait', 'Dinar');
INSERT INTO PhoneList (LastName, FirstName) VALUES ('Kuba', 'Peso');
INSERT INTO PhoneList (LastName, FirstName) VALUES ('Laos', 'Kip');
INSERT INTO PhoneList (LastName, FirstName) VALUES ('Lebanon', 'Pound');
INSERT INTO PhoneList (LastName, FirstName) VALUES ('Leberia', 'Dollar');
INSERT INTO PhoneList (LastName, FirstName) VALUES ('Libya', 'Dinar');
INSERT INTO PhoneList (LastName, FirstName) VALUES ('Luxemburg', 'Franc');
INSERT INTO PhoneList (LastName, FirstName) VALUES ('Malaysia', 'Ringgit');
INSERT INTO PhoneList (LastName, FirstName) VALUES ('Malvinas', 'Pound');
INSERT INTO PhoneList (LastName, FirstName) VALUES ('Maroko', 'Dirham');
INSERT INTO PhoneList (LastName, FirstName) VALUES ('Mesir', 'Pound');
INSERT INTO PhoneList (LastName, FirstName) VALUES ('Mexico', 'Peso');
INSERT INTO PhoneList (LastName, FirstName) VALUES ('Mid Afrika', 'Franc');
INSERT INTO PhoneList (LastName, FirstName) VALUES ('Monako', 'Franc');
INSERT INTO PhoneList (LastName, FirstName) VALUES ('Mongolia', 'Tugrik');
INSERT INTO PhoneList (LastName, FirstName) VALUES ('Mozambik', 'Metical');
INSERT INTO PhoneList (LastName, FirstName) VALUES ('Muangthai', 'Baht');
INSERT INTO PhoneList (LastName, FirstName) VALUES ('Namibia', 'Rand');
INSERT INTO PhoneList (LastName, FirstName) VALUES ('Nepal', 'Rupee');
INSERT INTO PhoneList (LastName, FirstName) VALUES ('New Zealand', 'Dollar');
INSERT INTO PhoneList (LastName, FirstName) VALUES ('Nicaragua', 'Cordoba');
INSERT INTO PhoneList (LastName, FirstName) VALUES ('Nigeria', 'Naira');
INSERT INTO PhoneList (LastName, FirstName) VALUES ('North Korea', 'Won');
INSERT INTO PhoneList (LastName, FirstName) VALUES ('Norwegia', 'Krone');
INSERT INTO PhoneList (LastName, FirstName) VALUES ('Oman', 'Rial');
INSERT INTO PhoneList (LastName, FirstName) VALUES ('Pakistan', 'Rupee');
INSERT INTO PhoneList (LastName, FirstName) VALUES ('Panama', 'Balboa');
INSERT INTO PhoneList (LastName, FirstName) VALUES ('Paraguay', 'Guarani');
INSERT INTO PhoneList (LastName, FirstName) VALUES ('Peru', 'Sol');
INSERT INTO PhoneList (LastName, FirstName) VALUES ('Philipines', 'Peso');
INSERT INTO PhoneList (LastName, FirstName) VALUES ('PNG', 'Kina');
INSERT INTO PhoneList (LastName, FirstName) VALUES ('Polandia', 'Zloty');
INSERT INTO PhoneList (LastName, FirstName) VALUES ('Portugal', 'Escudo');
INSERT INTO PhoneList (LastName, FirstName) VALUES ('Qatar', 'Riyal');
INSERT INTO PhoneList (LastName, FirstName) VALUES ('Rumania', 'Leu');
INSERT INTO PhoneList (LastName, FirstName) VALUES ('Rusia', 'Ruble');
INSERT INTO PhoneList (LastName, FirstName) VALUES ('Saudi Arabia', 'Riyal');
INSERT INTO PhoneList (LastName, FirstName) VALUES ('Senegal', 'Franc');
INSERT INTO PhoneList (LastName, FirstName) VALUES ('Singapore', 'Dollar');
INSERT INTO PhoneList (LastName, FirstName) VALUES ('Siprus', 'Pound');
INSERT INTO PhoneList (LastName, FirstName) VALUES ('South Africa', 'Rand');
INSERT INTO PhoneList (LastName, FirstName) VALUES ('South Korea', 'Won');
INSERT INTO PhoneList (LastName, FirstName) VALUES ('Spanyol', 'Peseta');
INSERT INTO PhoneList (LastName, FirstName) VALUES ('Srilangka', 'Rupee');
INSERT INTO PhoneList (LastName, FirstName) VALUES ('Sudan', 'Pound');
INSERT INTO PhoneList (LastName, FirstName) VALUES ('Switzerland', 'Franc');
INSERT INTO PhoneList (LastName, FirstName) VALUES ('Suriname', 'Guilder');
INSERT INTO PhoneList (LastName, FirstName) VALUES ('Sweden', 'Krona');
INSERT INTO PhoneList (LastName, FirstName) VALUES ('Syria', 'Pound');
INSERT INTO PhoneList (LastName, FirstName) VALUES ('Suriah', 'Pound');
INSERT INTO PhoneList (LastName, FirstName) VALUES ('Taiwan', 'Dollar');
INSERT INTO PhoneList (LastName, FirstName) VALUES ('Tanzania', 'Shilling');
INSERT INTO PhoneList (LastName, FirstName) VALUES ('Thailand', 'Baht');
INSERT INTO PhoneList (LastName, FirstName) VALUES ('Tunisia', 'Dinar');
INSERT INTO PhoneList (LastName, FirstName) VALUES ('Turki', 'Lira');
INSERT INTO PhoneList (LastName, FirstName) VALUES ('Uganda', 'Shilling');
INSERT INTO PhoneList (LastName, FirstName) VALUES ('Uruguay', 'Peso');
INSERT INTO PhoneList (LastName, FirstName) VALUES ('USA', 'Dollar');
INSERT INTO PhoneList (LastName, FirstName) VALUES ('Vatikan', 'Lira');
INSERT INTO PhoneList (LastName, FirstName) VALUES ('Venuzuela', 'Bolivar');
INSERT INTO PhoneList (LastName, FirstName) VALUES ('Vietnam', 'Dong');
INSERT INTO PhoneList (LastName, FirstName) VALUES ('Yaman', 'Rial');
INSERT INTO PhoneList (LastName, FirstName) VALUES ('Yordania', 'Dinar');
INSERT INTO PhoneList (LastName, FirstName) VALUES ('Yunani', 'Drachma');
INSERT INTO PhoneList (LastName, FirstName) VALUES ('Zimbabwe', 'Dollar');
