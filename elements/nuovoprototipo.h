#pragma once

#include <QString>

class CTipiElementi;
class Documento;

// A kind's prototype for window, made at its first use from its
// constructor's arguments: named "Default", of this document and freed with
// its object. What a kind's maker registered in the table of kinds builds on.
template <class K, class D, class... A>
K* nuovoPrototipo(D* window, A... args)
{
    auto* def = new K(args...);
    def->setObjectName(QStringLiteral("Default"));
    def->setMyDocument(window);
    def->QObject::setParent(window->oggetto());
    return def;
}

// The maker of a kind whose prototype is an element of the window under no
// item, K(nullptr, window), and nothing more.
template <class K, class D = Documento>
CTipiElementi* nuovoPrototipoDi(D* window)
{
    return nuovoPrototipo<K>(window, nullptr, window);
}
