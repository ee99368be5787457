// SPDX-License-Identifier: GPL-3.0-or-later
#include "frame/ErrorNumbers.h"

namespace ErrorNumbers {

QString description(int number)
{
    switch (number) {
    case InvalidProcedureCall: return QStringLiteral("Invalid procedure call or argument");
    case Overflow: return QStringLiteral("Overflow");
    case TypeMismatch: return QStringLiteral("Type mismatch");
    case BadFileNameOrNumber: return QStringLiteral("Bad file name or number");
    case FileNotFound: return QStringLiteral("File not found");
    case InputPastEndOfFile: return QStringLiteral("Input past end of file");
    case FileAlreadyOpen: return QStringLiteral("File already open");
    case DeviceIo: return QStringLiteral("Device I/O error");
    case PermissionDenied: return QStringLiteral("Permission denied");
    case PathFileAccess: return QStringLiteral("Path/File access error");
    case PathNotFound: return QStringLiteral("Path not found");
    case InvalidPropertyValue: return QStringLiteral("Invalid property value");
    case InvalidIndex: return QStringLiteral("Invalid property array index");
    case ObjectLacksMethod: return QStringLiteral("Object doesn't support this property or method");
    case DialogCancelled: return QStringLiteral("Cancel was selected.");
    case ReservedError:
        return QStringLiteral("Reserved error; there is no message for this error.");
    case UpdateWithoutEdit: return QStringLiteral("Update or CancelUpdate without AddNew or Edit.");
    case NoCurrentRecord: return QStringLiteral("No current record.");
    case CouldNotFindFile: return QStringLiteral("Couldn't find file.");
    case CannotUpdateReadOnly:
        return QStringLiteral("Cannot update. Database or object is read-only.");
    case DiskFull: return QStringLiteral("The disk is full.");
    case CannotOpenDatabase:
        return QStringLiteral(
            "The database engine couldn't open the file. It is already opened "
            "exclusively by another user, or you need permission to view its data.");
    case SyntaxErrorInQuery: return QStringLiteral("Syntax error in query expression.");
    case FieldTooSmall:
        return QStringLiteral("The field is too small to accept the amount of data you attempted "
                              "to add. Try inserting or pasting less data.");
    case RelatedRecordRequired:
        return QStringLiteral("You cannot add or change a record because a related record is "
                              "required in table 'Chapters'.");
    case DatabaseExists: return QStringLiteral("Database already exists.");
    case NotUpdatable: return QStringLiteral("Operation is not supported for this type of object.");
    case ItemNotFound: return QStringLiteral("Item not found in this collection.");
    case ZeroLengthString: return QStringLiteral("Field cannot be a zero-length string.");
    case UnrecognizedFormat: return QStringLiteral("Unrecognized database format.");
    case ForeignReaderFailed: return QStringLiteral("The source file could not be read.");
    case NoCurrentIndex: return QStringLiteral("Operation invalid without a current index.");
    case DuplicateKey:
        return QStringLiteral("The changes you requested to the table were not successful "
                              "because they would create duplicate values in the index, primary "
                              "key, or relationship.");
    case TooFewParameters: return QStringLiteral("Too few parameters. Expected 1.");
    case TableNotFound:
        return QStringLiteral("The database engine cannot find the input table or query.");
    case NotValidBookmark: return QStringLiteral("Not a valid bookmark.");
    case FieldNotUpdatable: return QStringLiteral("Field can't be updated.");
    case RecordDeleted: return QStringLiteral("Record is deleted.");
    case InvalidOperation: return QStringLiteral("Invalid operation.");
    case RecordLocked:
        return QStringLiteral("Couldn't update; the cookbook is in use by another program.");
    case ValidationRule:
        return QStringLiteral("One or more values are prohibited by the validation rule set for "
                              "the table.");
    case ConversionError: return QStringLiteral("Data type conversion error.");
    case CriteriaTypeMismatch: return QStringLiteral("Data type mismatch in criteria expression.");
    case IndexNotFound: return QStringLiteral("The name is not an index in this table.");
    case StoreFailure: return QStringLiteral("The database engine failed.");
    case NumbersExhausted:
        return QStringLiteral("The table has used up its record numbers; no row can be added.");
    case FileNameNotUtf8: return QStringLiteral("The file name is not valid UTF-8.");
    case RecipeTooLarge: return QStringLiteral("The recipe is too large to store.");
    case CookbookHasTriggers: return QStringLiteral("The cookbook holds triggers.");
    case ObjectClosed: return QStringLiteral("Object invalid or no longer set.");
    default: return QStringLiteral("Application-defined or object-defined error");
    }
}

} // namespace ErrorNumbers
