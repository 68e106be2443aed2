-- The history database: one record per filed analysis, its key the
-- table's own row number.
CREATE TABLE tabledata (
    CountID INTEGER PRIMARY KEY AUTOINCREMENT,
    Cur1data TEXT,
    Cur2data TEXT,
    lblCurdata TEXT,
    Pricedata TEXT,
    FundCur1data TEXT,
    FundCur2data TEXT,
    Timedata TEXT,
    Datedata TEXT,
    Anbydata TEXT,
    Lopendata TEXT,
    LClosedata TEXT,
    COpendata TEXT,
    MemoTrend TEXT,
    MemoTechnical TEXT,
    MemoEconimical TEXT,
    Memodata TEXT,
    NamaFile TEXT
);
-- The window reads every key in key order after each Update: from this
-- index it reads a few pages instead of every record's.
CREATE INDEX tabledataKey ON tabledata (CountID);
