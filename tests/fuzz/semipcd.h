#pragma once

class QDir;

// The seeds of Fandrel's PCD reader, in root/pcd: the three body kinds and
// the headers and bodies it must refuse without reading past its bounds.
bool scriviSemiPcd(const QDir& root);
