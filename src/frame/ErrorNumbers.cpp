// SPDX-License-Identifier: GPL-3.0-or-later
#include "frame/ErrorNumbers.h"

#include <QCoreApplication>

namespace ErrorNumbers {

// Looks the text up at each call, so it follows the translators installed at that moment; where
// there is no translation, Qt returns the English source text. Context and text are written out as
// literals in each call because Qt's lupdate tool collects only literals. Rewording a text here
// cuts it off from its existing translations until those are updated too.
QString description(int number)
{
    // Every branch returns, so no case falls into the next and their order has no effect. The
    // constants must all differ in value, or the switch does not compile.
    switch (number) {
    case InvalidProcedureCall:
        return QCoreApplication::translate("ErrorNumbers", "Invalid procedure call or argument");
    case Overflow: return QCoreApplication::translate("ErrorNumbers", "Overflow");
    case TypeMismatch: return QCoreApplication::translate("ErrorNumbers", "Type mismatch");
    case BadFileNameOrNumber:
        return QCoreApplication::translate("ErrorNumbers", "Bad file name or number");
    // This number and CouldNotFindFile both report a file that was not found, with different
    // texts. Code that compares numbers to detect a missing file has to consider both.
    case FileNotFound: return QCoreApplication::translate("ErrorNumbers", "File not found");
    case InputPastEndOfFile:
        return QCoreApplication::translate("ErrorNumbers", "Input past end of file");
    case FileAlreadyOpen: return QCoreApplication::translate("ErrorNumbers", "File already open");
    case DeviceIo: return QCoreApplication::translate("ErrorNumbers", "Device I/O error");
    case PermissionDenied: return QCoreApplication::translate("ErrorNumbers", "Permission denied");
    case PathFileAccess:
        return QCoreApplication::translate("ErrorNumbers", "Path/File access error");
    case PathNotFound: return QCoreApplication::translate("ErrorNumbers", "Path not found");
    case InvalidPropertyValue:
        return QCoreApplication::translate("ErrorNumbers", "Invalid property value");
    case InvalidIndex:
        return QCoreApplication::translate("ErrorNumbers", "Invalid property array index");
    case ObjectLacksMethod:
        return QCoreApplication::translate("ErrorNumbers",
                                           "Object doesn't support this property or method");
    // From here to the last named case the texts end with a full stop; those above and the default
    // do not. The text is returned as it stands, so a caller that adds punctuation or joins it
    // into a sentence must allow for both.
    case DialogCancelled:
        return QCoreApplication::translate("ErrorNumbers", "Cancel was selected.");
    // This text belongs to this one number. A number without a case gets the default text instead.
    case ReservedError:
        return QCoreApplication::translate("ErrorNumbers",
                                           "Reserved error; there is no message for this error.");
    case UpdateWithoutEdit:
        return QCoreApplication::translate("ErrorNumbers",
                                           "Update or CancelUpdate without AddNew or Edit.");
    case NoCurrentRecord: return QCoreApplication::translate("ErrorNumbers", "No current record.");
    case CouldNotFindFile:
        return QCoreApplication::translate("ErrorNumbers", "Couldn't find file.");
    case CannotUpdateReadOnly:
        return QCoreApplication::translate("ErrorNumbers",
                                           "Cannot update. Database or object is read-only.");
    case DiskFull: return QCoreApplication::translate("ErrorNumbers", "The disk is full.");
    // The adjacent literals join into one source text, and a translation must match the whole of
    // it. The space at the end of each piece keeps the words apart at the joins, so keep it when
    // rewrapping the lines.
    case CannotOpenDatabase:
        return QCoreApplication::translate(
            "ErrorNumbers",
            "The database engine couldn't open the file. It is already opened "
            "exclusively by another user, or you need permission to view its data.");
    case SyntaxErrorInQuery:
        return QCoreApplication::translate("ErrorNumbers", "Syntax error in query expression.");
    case FieldTooSmall:
        return QCoreApplication::translate(
            "ErrorNumbers", "The field is too small to accept the amount of data you attempted "
                            "to add. Try inserting or pasting less data.");
    // The table name is part of the fixed text, as only a number comes in here. A missing related
    // row in another table would need a number and text of its own.
    case RelatedRecordRequired:
        return QCoreApplication::translate(
            "ErrorNumbers", "You cannot add or change a record because a related record is "
                            "required in table 'Chapters'.");
    case DatabaseExists:
        return QCoreApplication::translate("ErrorNumbers", "Database already exists.");
    // Three refusals to write are kept apart by number: a read-only database or object, an object
    // of a kind that does not support the operation, and, further down, a single field that cannot
    // be updated.
    case NotUpdatable:
        return QCoreApplication::translate("ErrorNumbers",
                                           "Operation is not supported for this type of object.");
    case ItemNotFound:
        return QCoreApplication::translate("ErrorNumbers", "Item not found in this collection.");
    case ZeroLengthString:
        return QCoreApplication::translate("ErrorNumbers", "Field cannot be a zero-length string.");
    case UnrecognizedFormat:
        return QCoreApplication::translate("ErrorNumbers", "Unrecognized database format.");
    case ForeignReaderFailed:
        return QCoreApplication::translate("ErrorNumbers", "The source file could not be read.");
    case NoCurrentIndex:
        return QCoreApplication::translate("ErrorNumbers",
                                           "Operation invalid without a current index.");
    // One text covers index, primary key and relationship. Which of them was violated cannot be
    // told from the number, only from where the error was raised.
    case DuplicateKey:
        return QCoreApplication::translate(
            "ErrorNumbers", "The changes you requested to the table were not successful "
                            "because they would create duplicate values in the index, primary "
                            "key, or relationship.");
    // The count is constant text, not a value filled in from the query.
    case TooFewParameters:
        return QCoreApplication::translate("ErrorNumbers", "Too few parameters. Expected 1.");
    case TableNotFound:
        return QCoreApplication::translate(
            "ErrorNumbers", "The database engine cannot find the input table or query.");
    case NotValidBookmark:
        return QCoreApplication::translate("ErrorNumbers", "Not a valid bookmark.");
    case FieldNotUpdatable:
        return QCoreApplication::translate("ErrorNumbers", "Field can't be updated.");
    // Differs from NoCurrentRecord: there the text says that no row is current, here that the row
    // is deleted.
    case RecordDeleted: return QCoreApplication::translate("ErrorNumbers", "Record is deleted.");
    case InvalidOperation: return QCoreApplication::translate("ErrorNumbers", "Invalid operation.");
    // Speaks of an update held up by another program, while CannotOpenDatabase is about a file
    // that could not be opened at all.
    case RecordLocked:
        return QCoreApplication::translate(
            "ErrorNumbers", "Couldn't update; the cookbook is in use by another program.");
    case ValidationRule:
        return QCoreApplication::translate(
            "ErrorNumbers", "One or more values are prohibited by the validation rule set for "
                            "the table.");
    // Type trouble has three numbers with their own texts: a general mismatch, a failed data
    // conversion, and a mismatch inside a criteria expression.
    case ConversionError:
        return QCoreApplication::translate("ErrorNumbers", "Data type conversion error.");
    case CriteriaTypeMismatch:
        return QCoreApplication::translate("ErrorNumbers",
                                           "Data type mismatch in criteria expression.");
    case IndexNotFound:
        return QCoreApplication::translate("ErrorNumbers",
                                           "The name is not an index in this table.");
    case StoreFailure:
        return QCoreApplication::translate("ErrorNumbers", "The database engine failed.");
    case NumbersExhausted:
        return QCoreApplication::translate(
            "ErrorNumbers", "The table has used up its record numbers; no row can be added.");
    case FileNameNotUtf8:
        return QCoreApplication::translate("ErrorNumbers", "The file name is not valid UTF-8.");
    case RecipeTooLarge:
        return QCoreApplication::translate("ErrorNumbers", "The recipe is too large to store.");
    case CookbookHasTriggers:
        return QCoreApplication::translate("ErrorNumbers", "The cookbook holds triggers.");
    case ObjectClosed:
        return QCoreApplication::translate("ErrorNumbers", "Object invalid or no longer set.");
    // Takes any number without a case, zero and negative ones included, so every int gets a text.
    // Because the switch is on a plain int, the compiler does not warn when a new constant has no
    // case: it would quietly show this general text until one is added.
    default:
        return QCoreApplication::translate("ErrorNumbers",
                                           "Application-defined or object-defined error");
    }
}

} // namespace ErrorNumbers
