/*
 * Defines the interface's virtual destructor once, outside the header.
 */
#include "document/vista3d.h"

Vista3D::~Vista3D() = default;
