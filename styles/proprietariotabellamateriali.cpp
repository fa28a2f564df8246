#include "styles/proprietariotabellamateriali.h"

ProprietarioTabellaMateriali::~ProprietarioTabellaMateriali() = default;
