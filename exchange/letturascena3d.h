#pragma once

#include <memory>

#include <QByteArray>
#include <QString>

struct aiScene;

// Rebuilds the scene the model reader wrote (platform/modello3d/
// formatoscena3d.h) as the library's own scene, for the import's walk.
// The stream is outside data: every count, index and number is checked,
// and a stream that fails any check gives no scene at all.
class LetturaScena3D
{
public:
    LetturaScena3D() = delete;

    // Null, with errore set, for a broken stream.
    static std::unique_ptr<aiScene> leggi(const QByteArray& flusso, QString& errore);
};
