// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// Every failure number the program raises, with its standard description.
// The numbers below 1000 and the 3000s keep the meaning the program's
// handlers test for; the 31000s are the program's own.
namespace ErrorNumbers {

// Run time
inline constexpr int InvalidProcedureCall = 5; // a label line of a source file too short to cut
inline constexpr int Overflow = 6;             // a count does not fit its type
inline constexpr int BadFileNameOrNumber = 52; // reading a source text file that is not open
inline constexpr int FileNotFound = 53;        // a file to read or copy is missing
inline constexpr int FileAlreadyOpen = 55;
inline constexpr int DeviceIo = 57;           // a read or write failed half-way
inline constexpr int InputPastEndOfFile = 62; // reading beyond the last line of a source file
inline constexpr int PermissionDenied = 70;   // the file cannot be opened for writing
inline constexpr int PathFileAccess = 75; // the path cannot be used as a file (a folder, a pipe)
inline constexpr int PathNotFound = 76;
inline constexpr int InvalidPropertyValue = 380; // selecting entry 0 of an empty list
inline constexpr int InvalidIndex = 381;         // reading entry 0 of an empty list
inline constexpr int ObjectLacksMethod = 438;    // a text command on a control that holds no text
inline constexpr int DialogCancelled = 32755;    // the user cancelled a common dialog

// Database engine
inline constexpr int ReservedError = 3000;
inline constexpr int NoCurrentRecord = 3021;  // the program's signal for an empty result
inline constexpr int CouldNotFindFile = 3024; // opening a database that does not exist
inline constexpr int CannotUpdateReadOnly = 3027;
inline constexpr int CannotOpenDatabase = 3051; // locked, or not readable
inline constexpr int SyntaxErrorInQuery = 3075; // a query text outside the grammar
inline constexpr int ItemNotFound = 3265;       // a field or table name the row does not have
inline constexpr int FieldTooSmall = 3163;      // text longer than the field's size
inline constexpr int RelatedRecordRequired = 3201;
inline constexpr int DatabaseExists = 3204;
inline constexpr int ZeroLengthString = 3315;
inline constexpr int UnrecognizedFormat = 3343; // the file is not a cookbook
inline constexpr int DiskFull = 3035;
inline constexpr int NotUpdatable = 3251;      // the recordset cannot do that operation
inline constexpr int UpdateWithoutEdit = 3020; // update without add new or edit first
inline constexpr int TypeMismatch = 13;
inline constexpr int NoCurrentIndex = 3019;   // seek on a table view without an index
inline constexpr int DuplicateKey = 3022;     // a second row with the same unique key
inline constexpr int TooFewParameters = 3061; // a query names a field the table does not have
inline constexpr int TableNotFound = 3078;    // a query or recordset names a missing table
inline constexpr int NotValidBookmark = 3159;
inline constexpr int FieldNotUpdatable = 3164; // writing a counter field
inline constexpr int RecordDeleted = 3167;     // the current row was deleted
inline constexpr int InvalidOperation = 3219;
inline constexpr int RecordLocked = 3260;         // another program holds a lock on the file
inline constexpr int ValidationRule = 3317;       // a value the table's rules refuse
inline constexpr int ConversionError = 3421;      // a value that does not fit the field's type
inline constexpr int CriteriaTypeMismatch = 3464; // a literal that does not fit its field
inline constexpr int ObjectClosed = 3420;  // a recordset used after it or its database closed
inline constexpr int IndexNotFound = 3800; // seek on an index the table does not have

// The program's own
inline constexpr int Unexpected = 31000;          // a failure that carries no number of its own
inline constexpr int ForeignReaderFailed = 31001; // the foreign-file reader failed or crashed
inline constexpr int StoreFailure = 31002;        // the database engine failed; the text says how
inline constexpr int NumbersExhausted = 31003;    // a counter field has reached its highest value
inline constexpr int FileNameNotUtf8 = 31004;     // a file name that cannot be spelled as text
inline constexpr int RecipeTooLarge = 31005;      // a recipe text too long to store
inline constexpr int CookbookHasTriggers = 31008; // a cookbook holds triggers, refused

QString description(int number);

} // namespace ErrorNumbers
