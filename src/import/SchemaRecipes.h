// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "import/WebRecipe.h"

#include <QByteArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <optional>

// The schema.org Recipe data of a web page, in JSON-LD or in microdata
// turned into the same JSON shape.
namespace SchemaRecipes {

// A JSON-LD script's value. Scripts as pages write them are often not quite
// JSON: wrapped in an HTML comment or CDATA, with raw line breaks inside
// texts or a comma before a closing bracket; those are mended. Nothing for a
// script that is still no JSON (or nests deeper than Qt's parser goes).
std::optional<QJsonValue> parseScript(const QByteArray& script);

// Every object of @type Recipe in value (a single object, a list, @graph,
// mainEntity, mainEntityOfPage or any other property), with or without the
// schema.org address before the type's name. Those without ingredients or
// steps (a list of links to other recipes) are left out, unless such a
// recipe is the only one.
QList<QJsonObject> find(const QJsonValue& value);
// The name of the first WebSite (else Organization) in value.
QString siteName(const QJsonValue& value);

// The recipe's fields as texts.
WebRecipe read(const QJsonObject& recipe);

} // namespace SchemaRecipes
