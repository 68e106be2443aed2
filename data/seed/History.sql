-- The history database: one record per filed analysis. The key is the
-- table's own row number, so the window's order by key costs no index.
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
