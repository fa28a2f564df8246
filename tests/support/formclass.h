#pragma once

#include <QString>

class QObject;

// The class name the form gives a widget. Some of our widget classes carry no
// meta-object of their own and would answer their toolkit base's name.
QString formClassOf(const QObject* object);
