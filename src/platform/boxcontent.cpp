/*
 * Reads and writes a box's text through Qt's meta-object system. contentProperty finds the user
 * property and requires it to be a QString, and reading, writing and the signal lookup all go
 * through it. Only hasBoxContent takes a null box or one without text as an ordinary answer.
 */
#include "platform/boxcontent.h"

#include "platform/errors.h"

#include <QMetaProperty>
#include <QObject>

namespace vs {
namespace {

QMetaProperty contentProperty(const QObject* box) {
    VS_REQUIRE(box, "no box");
    const QMetaProperty p = box->metaObject()->userProperty();
    VS_REQUIRE(p.isValid() && p.metaType() == QMetaType::fromType<QString>(),
               "a " << box->metaObject()->className() << " named \""
                    << box->objectName().toStdString() << "\" has no text content");
    return p;
}

}  // namespace

bool hasBoxContent(const QObject* box) {
    if (!box)
        return false;
    const QMetaProperty p = box->metaObject()->userProperty();
    return p.isValid() && p.metaType() == QMetaType::fromType<QString>();
}

QString boxContent(const QObject* box) {
    return contentProperty(box).read(box).toString();
}

void setBoxContent(QObject* box, const QString& content) {
    const QMetaProperty p = contentProperty(box);
    // A user property can be readable and still have no setter, so writing needs this further
    // check.
    VS_REQUIRE(p.isWritable(),
               "the content of \"" << box->objectName().toStdString() << "\" cannot be written");
    p.write(box, content);
}

QMetaMethod boxContentSignal(const QObject* box) {
    return contentProperty(box).notifySignal();
}

}  // namespace vs
