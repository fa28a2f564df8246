// The kit's schema tables, from the published EXPRESS of IFC2X3 TC1, IFC4
// ADD2 TC1 and IFC4X3 ADD2: the entities the export writes, the supertypes
// they inherit from, and the classes the element pages offer.
//
// E <schemas> <entity> <supertype, "-" none, "A/B" B in IFC4X3> [ABSTRACT];
//   the lines after an entity given twice, for other schemas, are for both
// A <schemas> <attribute> <type>: "?" optional, "[lo:hi]" list (hi "?"
//   unbounded) of S string, G GUID, R real, I integer, B boolean, L logical,
//   E.<enumeration> or @<entity or select>
// D <schemas> <inherited attribute redeclared DERIVE, written "*">
// N <schemas> <enumeration> <items in order> (IFC4X3 orders them itself)
// S <schemas> <select> <alternatives>
// Schemas: 2 IFC2X3, 4 IFC4, 3 IFC4X3_ADD2, * all.

extern const char* const kTabellaSchemiIfc;
// Line order carries meaning. Attribute lines belong to the entity above them, and their sequence
// fixes the positions in a file, so a new one must go where the schema puts it, not at the end. In
// "A 2 OwnerHistory @IfcOwnerHistory" and "A 43 OwnerHistory ?@IfcOwnerHistory" the masks do not
// overlap, so each schema gets the attribute once, mandatory in IFC2X3 and optional in the others.
// A supertype must be declared for every schema its subtype is declared for. Alternatives of a
// select may lack an E line, as IfcSpecularExponent does. Words are split at blanks, so a type
// cannot contain one.
const char* const kTabellaSchemiIfc = R"(
E * IfcRoot - ABSTRACT
A * GlobalId G
A 2 OwnerHistory @IfcOwnerHistory
A 43 OwnerHistory ?@IfcOwnerHistory
A * Name ?S
A * Description ?S
E * IfcObjectDefinition IfcRoot ABSTRACT
E * IfcObject IfcObjectDefinition ABSTRACT
A * ObjectType ?S
E 43 IfcContext IfcObjectDefinition ABSTRACT
A 43 ObjectType ?S
A 43 LongName ?S
A 43 Phase ?S
A 43 RepresentationContexts ?[1:?]@IfcRepresentationContext
A 43 UnitsInContext ?@IfcUnitAssignment
E 2 IfcProject IfcObject
A 2 LongName ?S
A 2 Phase ?S
A 2 RepresentationContexts [1:?]@IfcRepresentationContext
A 2 UnitsInContext @IfcUnitAssignment
E 43 IfcProject IfcContext
E * IfcProduct IfcObject ABSTRACT
A * ObjectPlacement ?@IfcObjectPlacement
A * Representation ?@IfcProductRepresentation
E * IfcElement IfcProduct ABSTRACT
A * Tag ?S
E 24 IfcBuildingElement IfcElement ABSTRACT
E 3 IfcBuiltElement IfcElement ABSTRACT
E * IfcWall IfcBuildingElement/IfcBuiltElement
A 43 PredefinedType ?E.IfcWallTypeEnum
E * IfcWallStandardCase IfcWall
E * IfcSlab IfcBuildingElement/IfcBuiltElement
A * PredefinedType ?E.IfcSlabTypeEnum
E * IfcRoof IfcBuildingElement/IfcBuiltElement
A 2 ShapeType E.IfcRoofTypeEnum
A 43 PredefinedType ?E.IfcRoofTypeEnum
E * IfcStair IfcBuildingElement/IfcBuiltElement
A 2 ShapeType E.IfcStairTypeEnum
A 43 PredefinedType ?E.IfcStairTypeEnum
E * IfcDoor IfcBuildingElement/IfcBuiltElement
A * OverallHeight ?R
A * OverallWidth ?R
A 43 PredefinedType ?E.IfcDoorTypeEnum
A 43 OperationType ?E.IfcDoorTypeOperationEnum
A 43 UserDefinedOperationType ?S
E * IfcWindow IfcBuildingElement/IfcBuiltElement
A * OverallHeight ?R
A * OverallWidth ?R
A 43 PredefinedType ?E.IfcWindowTypeEnum
A 43 PartitioningType ?E.IfcWindowTypePartitioningEnum
A 43 UserDefinedPartitioningType ?S
E * IfcColumn IfcBuildingElement/IfcBuiltElement
A 43 PredefinedType ?E.IfcColumnTypeEnum
E * IfcBeam IfcBuildingElement/IfcBuiltElement
A 43 PredefinedType ?E.IfcBeamTypeEnum
E * IfcCovering IfcBuildingElement/IfcBuiltElement
A * PredefinedType ?E.IfcCoveringTypeEnum
E * IfcFooting IfcBuildingElement/IfcBuiltElement
A 2 PredefinedType E.IfcFootingTypeEnum
A 43 PredefinedType ?E.IfcFootingTypeEnum
E * IfcPile IfcBuildingElement/IfcBuiltElement
A 2 PredefinedType E.IfcPileTypeEnum
A 43 PredefinedType ?E.IfcPileTypeEnum
A * ConstructionType ?E.IfcPileConstructionEnum
E * IfcRamp IfcBuildingElement/IfcBuiltElement
A 2 ShapeType E.IfcRampTypeEnum
A 43 PredefinedType ?E.IfcRampTypeEnum
E * IfcCurtainWall IfcBuildingElement/IfcBuiltElement
A 43 PredefinedType ?E.IfcCurtainWallTypeEnum
E * IfcBuildingElementProxy IfcBuildingElement/IfcBuiltElement
A 2 CompositionType ?E.IfcElementCompositionEnum
A 43 PredefinedType ?E.IfcBuildingElementProxyTypeEnum
E * IfcMember IfcBuildingElement/IfcBuiltElement
A 43 PredefinedType ?E.IfcMemberTypeEnum
E * IfcRailing IfcBuildingElement/IfcBuiltElement
A * PredefinedType ?E.IfcRailingTypeEnum
E * IfcDistributionElement IfcElement
E * IfcDistributionFlowElement IfcDistributionElement
E * IfcFlowTerminal IfcDistributionFlowElement
E 43 IfcLightFixture IfcFlowTerminal
A 43 PredefinedType ?E.IfcLightFixtureTypeEnum
E * IfcFurnishingElement IfcElement
E * IfcFeatureElement IfcElement ABSTRACT
E * IfcFeatureElementSubtraction IfcFeatureElement ABSTRACT
E * IfcOpeningElement IfcFeatureElementSubtraction
A 43 PredefinedType ?E.IfcOpeningElementTypeEnum
E 3 IfcPositioningElement IfcProduct ABSTRACT
E * IfcGrid IfcProduct/IfcPositioningElement
A * UAxes [1:?]@IfcGridAxis
A * VAxes [1:?]@IfcGridAxis
A * WAxes ?[1:?]@IfcGridAxis
A 43 PredefinedType ?E.IfcGridTypeEnum
E 2 IfcSpatialStructureElement IfcProduct ABSTRACT
A 2 LongName ?S
A 2 CompositionType E.IfcElementCompositionEnum
E 43 IfcSpatialElement IfcProduct ABSTRACT
A 43 LongName ?S
E 43 IfcSpatialStructureElement IfcSpatialElement ABSTRACT
A 43 CompositionType ?E.IfcElementCompositionEnum
E * IfcSite IfcSpatialStructureElement
A * RefLatitude ?[3:4]I
A * RefLongitude ?[3:4]I
A * RefElevation ?R
A * LandTitleNumber ?S
A * SiteAddress ?@IfcPostalAddress
E * IfcBuilding IfcSpatialStructureElement
A * ElevationOfRefHeight ?R
A * ElevationOfTerrain ?R
A * BuildingAddress ?@IfcPostalAddress
E * IfcBuildingStorey IfcSpatialStructureElement
A * Elevation ?R
E * IfcSpace IfcSpatialStructureElement
A 2 InteriorOrExteriorSpace E.IfcInternalOrExternalEnum
A 43 PredefinedType ?E.IfcSpaceTypeEnum
A * ElevationWithFlooring ?R
E * IfcTypeObject IfcObjectDefinition
A * ApplicableOccurrence ?S
A * HasPropertySets ?[1:?]@IfcPropertySetDefinition
E * IfcTypeProduct IfcTypeObject
A * RepresentationMaps ?[1:?]@IfcRepresentationMap
A * Tag ?S
E * IfcElementType IfcTypeProduct ABSTRACT
A * ElementType ?S
E * IfcDistributionElementType IfcElementType
E * IfcDistributionFlowElementType IfcDistributionElementType ABSTRACT
E * IfcFlowTerminalType IfcDistributionFlowElementType ABSTRACT
E 2 IfcEnergyConversionDeviceType IfcDistributionFlowElementType ABSTRACT
E * IfcSanitaryTerminalType IfcFlowTerminalType
A * PredefinedType E.IfcSanitaryTerminalTypeEnum
E 2 IfcSpaceHeaterType IfcEnergyConversionDeviceType
E 43 IfcSpaceHeaterType IfcFlowTerminalType
A * PredefinedType E.IfcSpaceHeaterTypeEnum
E * IfcRelationship IfcRoot ABSTRACT
E * IfcRelDecomposes IfcRelationship ABSTRACT
A 2 RelatingObject @IfcObjectDefinition
A 2 RelatedObjects [1:?]@IfcObjectDefinition
E * IfcRelAggregates IfcRelDecomposes
A 43 RelatingObject @IfcObjectDefinition
A 43 RelatedObjects [1:?]@IfcObjectDefinition
E * IfcRelConnects IfcRelationship ABSTRACT
E * IfcRelContainedInSpatialStructure IfcRelConnects
A * RelatedElements [1:?]@IfcProduct
A 2 RelatingStructure @IfcSpatialStructureElement
A 43 RelatingStructure @IfcSpatialElement
E 2 IfcRelVoidsElement IfcRelConnects
E 43 IfcRelVoidsElement IfcRelDecomposes
A * RelatingBuildingElement @IfcElement
A * RelatedOpeningElement @IfcFeatureElementSubtraction
E * IfcRelFillsElement IfcRelConnects
A * RelatingOpeningElement @IfcOpeningElement
A * RelatedBuildingElement @IfcElement
E * IfcRelAssociates IfcRelationship ABSTRACT
A 2 RelatedObjects [1:?]@IfcRoot
A 43 RelatedObjects [1:?]@IfcDefinitionSelect
E * IfcRelAssociatesMaterial IfcRelAssociates
A * RelatingMaterial @IfcMaterialSelect
E * IfcPerson -
A 2 Id ?S
A 43 Identification ?S
A * FamilyName ?S
A * GivenName ?S
A * MiddleNames ?[1:?]S
A * PrefixTitles ?[1:?]S
A * SuffixTitles ?[1:?]S
A * Roles ?[1:?]@IfcActorRole
A * Addresses ?[1:?]@IfcAddress
E * IfcOrganization -
A 2 Id ?S
A 43 Identification ?S
A * Name S
A * Description ?S
A * Roles ?[1:?]@IfcActorRole
A * Addresses ?[1:?]@IfcAddress
E * IfcPersonAndOrganization -
A * ThePerson @IfcPerson
A * TheOrganization @IfcOrganization
A * Roles ?[1:?]@IfcActorRole
E * IfcApplication -
A * ApplicationDeveloper @IfcOrganization
A * Version S
A * ApplicationFullName S
A * ApplicationIdentifier S
E * IfcOwnerHistory -
A * OwningUser @IfcPersonAndOrganization
A * OwningApplication @IfcApplication
A * State ?E.IfcStateEnum
A 2 ChangeAction E.IfcChangeActionEnum
A 43 ChangeAction ?E.IfcChangeActionEnum
A * LastModifiedDate ?I
A * LastModifyingUser ?@IfcPersonAndOrganization
A * LastModifyingApplication ?@IfcApplication
A * CreationDate I
E * IfcDimensionalExponents -
A * LengthExponent I
A * MassExponent I
A * TimeExponent I
A * ElectricCurrentExponent I
A * ThermodynamicTemperatureExponent I
A * AmountOfSubstanceExponent I
A * LuminousIntensityExponent I
E * IfcNamedUnit - ABSTRACT
A * Dimensions @IfcDimensionalExponents
A * UnitType E.IfcUnitEnum
E * IfcSIUnit IfcNamedUnit
D * Dimensions
A * Prefix ?E.IfcSIPrefix
A * Name E.IfcSIUnitName
E * IfcUnitAssignment -
A * Units [1:?]@IfcUnit
E * IfcRepresentationItem - ABSTRACT
E * IfcGeometricRepresentationItem IfcRepresentationItem ABSTRACT
E * IfcPoint IfcGeometricRepresentationItem ABSTRACT
E * IfcCartesianPoint IfcPoint
A * Coordinates [1:3]R
E * IfcDirection IfcGeometricRepresentationItem
A * DirectionRatios [2:3]R
E * IfcPlacement IfcGeometricRepresentationItem ABSTRACT
A 24 Location @IfcCartesianPoint
A 3 Location @IfcPoint
E * IfcAxis2Placement2D IfcPlacement
A * RefDirection ?@IfcDirection
E * IfcAxis2Placement3D IfcPlacement
A * Axis ?@IfcDirection
A * RefDirection ?@IfcDirection
E * IfcObjectPlacement - ABSTRACT
A 43 PlacementRelTo ?@IfcObjectPlacement
E * IfcLocalPlacement IfcObjectPlacement
A 2 PlacementRelTo ?@IfcObjectPlacement
A * RelativePlacement @IfcAxis2Placement
E * IfcRepresentationContext -
A * ContextIdentifier ?S
A * ContextType ?S
E * IfcGeometricRepresentationContext IfcRepresentationContext
A * CoordinateSpaceDimension I
A * Precision ?R
A * WorldCoordinateSystem @IfcAxis2Placement
A * TrueNorth ?@IfcDirection
E 43 IfcPresentationItem - ABSTRACT
E 2 IfcColourSpecification - ABSTRACT
E 43 IfcColourSpecification IfcPresentationItem ABSTRACT
A * Name ?S
E * IfcColourRgb IfcColourSpecification
A * Red R
A * Green R
A * Blue R
E * IfcPresentationStyle - ABSTRACT
A * Name ?S
E * IfcSurfaceStyle IfcPresentationStyle
A * Side E.IfcSurfaceSide
A * Styles [1:5]@IfcSurfaceStyleElementSelect
E 2 IfcSurfaceStyleShading -
A 2 SurfaceColour @IfcColourRgb
E 43 IfcSurfaceStyleShading IfcPresentationItem
A 43 SurfaceColour @IfcColourRgb
A 43 Transparency ?R
E * IfcSurfaceStyleRendering IfcSurfaceStyleShading
A 2 Transparency ?R
A * DiffuseColour ?@IfcColourOrFactor
A * TransmissionColour ?@IfcColourOrFactor
A * DiffuseTransmissionColour ?@IfcColourOrFactor
A * ReflectionColour ?@IfcColourOrFactor
A * SpecularColour ?@IfcColourOrFactor
A * SpecularHighlight ?@IfcSpecularHighlightSelect
A * ReflectanceMethod E.IfcReflectanceMethodEnum
E 2 IfcRepresentation -
E 43 IfcRepresentation - ABSTRACT
A * ContextOfItems @IfcRepresentationContext
A * RepresentationIdentifier ?S
A * RepresentationType ?S
A * Items [1:?]@IfcRepresentationItem
E * IfcShapeModel IfcRepresentation ABSTRACT
E * IfcShapeRepresentation IfcShapeModel
E * IfcProductRepresentation -
A * Name ?S
A * Description ?S
A * Representations [1:?]@IfcRepresentation
E * IfcProductDefinitionShape IfcProductRepresentation
E * IfcCurve IfcGeometricRepresentationItem ABSTRACT
E * IfcBoundedCurve IfcCurve ABSTRACT
E * IfcPolyline IfcBoundedCurve
A * Points [2:?]@IfcCartesianPoint
E * IfcProfileDef -
A * ProfileType E.IfcProfileTypeEnum
A * ProfileName ?S
E * IfcArbitraryClosedProfileDef IfcProfileDef
A * OuterCurve @IfcCurve
E * IfcSolidModel IfcGeometricRepresentationItem ABSTRACT
E * IfcSweptAreaSolid IfcSolidModel ABSTRACT
A * SweptArea @IfcProfileDef
A 2 Position @IfcAxis2Placement3D
A 43 Position ?@IfcAxis2Placement3D
E * IfcExtrudedAreaSolid IfcSweptAreaSolid
A * ExtrudedDirection @IfcDirection
A * Depth R
E * IfcManifoldSolidBrep IfcSolidModel ABSTRACT
A * Outer @IfcClosedShell
E * IfcFacetedBrep IfcManifoldSolidBrep
E * IfcTopologicalRepresentationItem IfcRepresentationItem ABSTRACT
E * IfcConnectedFaceSet IfcTopologicalRepresentationItem
A * CfsFaces [1:?]@IfcFace
E * IfcClosedShell IfcConnectedFaceSet
E * IfcFace IfcTopologicalRepresentationItem
A * Bounds [1:?]@IfcFaceBound
E * IfcFaceBound IfcTopologicalRepresentationItem
A * Bound @IfcLoop
A * Orientation B
E * IfcFaceOuterBound IfcFaceBound
E * IfcLoop IfcTopologicalRepresentationItem
E * IfcPolyLoop IfcLoop
A * Polygon [3:?]@IfcCartesianPoint
E 43 IfcMaterialDefinition - ABSTRACT
E 2 IfcMaterial -
E 43 IfcMaterial IfcMaterialDefinition
A * Name S
A 43 Description ?S
A 43 Category ?S
E 2 IfcMaterialLayer -
E 43 IfcMaterialLayer IfcMaterialDefinition
A * Material ?@IfcMaterial
A * LayerThickness R
A * IsVentilated ?L
A 43 Name ?S
A 43 Description ?S
A 43 Category ?S
A 43 Priority ?I
E 2 IfcMaterialLayerSet -
E 43 IfcMaterialLayerSet IfcMaterialDefinition
A * MaterialLayers [1:?]@IfcMaterialLayer
A * LayerSetName ?S
A 43 Description ?S
E 43 IfcMaterialUsageDefinition - ABSTRACT
E 2 IfcMaterialLayerSetUsage -
E 43 IfcMaterialLayerSetUsage IfcMaterialUsageDefinition
A * ForLayerSet @IfcMaterialLayerSet
A * LayerSetDirection E.IfcLayerSetDirectionEnum
A * DirectionSense E.IfcDirectionSenseEnum
A * OffsetFromReferenceLine R
A 43 ReferenceExtent ?R

S * IfcUnit IfcDerivedUnit IfcNamedUnit IfcMonetaryUnit
S * IfcAxis2Placement IfcAxis2Placement2D IfcAxis2Placement3D
S * IfcSurfaceStyleElementSelect IfcSurfaceStyleShading IfcSurfaceStyleLighting IfcSurfaceStyleWithTextures IfcExternallyDefinedSurfaceStyle IfcSurfaceStyleRefraction
S * IfcColourOrFactor IfcColourRgb IfcNormalisedRatioMeasure
S * IfcSpecularHighlightSelect IfcSpecularExponent IfcSpecularRoughness
S 2 IfcMaterialSelect IfcMaterial IfcMaterialList IfcMaterialLayerSetUsage IfcMaterialLayerSet IfcMaterialLayer
S 43 IfcMaterialSelect IfcMaterialDefinition IfcMaterialList IfcMaterialUsageDefinition
S 43 IfcDefinitionSelect IfcObjectDefinition IfcPropertyDefinition

N 2 IfcChangeActionEnum NOCHANGE MODIFIED ADDED DELETED MODIFIEDADDED MODIFIEDDELETED
N 43 IfcChangeActionEnum NOCHANGE MODIFIED ADDED DELETED NOTDEFINED
N * IfcStateEnum READWRITE READONLY LOCKED READWRITELOCKED READONLYLOCKED
N * IfcElementCompositionEnum COMPLEX ELEMENT PARTIAL
N * IfcUnitEnum ABSORBEDDOSEUNIT AMOUNTOFSUBSTANCEUNIT AREAUNIT DOSEEQUIVALENTUNIT ELECTRICCAPACITANCEUNIT ELECTRICCHARGEUNIT ELECTRICCONDUCTANCEUNIT ELECTRICCURRENTUNIT ELECTRICRESISTANCEUNIT ELECTRICVOLTAGEUNIT ENERGYUNIT FORCEUNIT FREQUENCYUNIT ILLUMINANCEUNIT INDUCTANCEUNIT LENGTHUNIT LUMINOUSFLUXUNIT LUMINOUSINTENSITYUNIT MAGNETICFLUXDENSITYUNIT MAGNETICFLUXUNIT MASSUNIT PLANEANGLEUNIT POWERUNIT PRESSUREUNIT RADIOACTIVITYUNIT SOLIDANGLEUNIT THERMODYNAMICTEMPERATUREUNIT TIMEUNIT VOLUMEUNIT USERDEFINED
N * IfcSIUnitName AMPERE BECQUEREL CANDELA COULOMB CUBIC_METRE DEGREE_CELSIUS FARAD GRAM GRAY HENRY HERTZ JOULE KELVIN LUMEN LUX METRE MOLE NEWTON OHM PASCAL RADIAN SECOND SIEMENS SIEVERT SQUARE_METRE STERADIAN TESLA VOLT WATT WEBER
N * IfcSIPrefix EXA PETA TERA GIGA MEGA KILO HECTO DECA DECI CENTI MILLI MICRO NANO PICO FEMTO ATTO
N 2 IfcReflectanceMethodEnum BLINN FLAT GLASS MATT METAL MIRROR PHONG PLASTIC STRAUSS NOTDEFINED
N 43 IfcReflectanceMethodEnum BLINN FLAT GLASS MATT METAL MIRROR PHONG PHYSICAL PLASTIC STRAUSS NOTDEFINED
N * IfcSurfaceSide POSITIVE NEGATIVE BOTH
N * IfcProfileTypeEnum CURVE AREA
N * IfcLayerSetDirectionEnum AXIS1 AXIS2 AXIS3
N * IfcDirectionSenseEnum POSITIVE NEGATIVE
N 2 IfcWallTypeEnum STANDARD POLYGONAL SHEAR ELEMENTEDWALL PLUMBINGWALL USERDEFINED NOTDEFINED
N 43 IfcWallTypeEnum MOVABLE PARAPET PARTITIONING PLUMBINGWALL SHEAR SOLIDWALL STANDARD POLYGONAL ELEMENTEDWALL
N 3 IfcWallTypeEnum RETAININGWALL WAVEWALL
N 43 IfcWallTypeEnum USERDEFINED NOTDEFINED
N * IfcSlabTypeEnum FLOOR ROOF LANDING BASESLAB
N 3 IfcSlabTypeEnum APPROACH_SLAB PAVING SIDEWALK TRACKSLAB WEARING
N * IfcSlabTypeEnum USERDEFINED NOTDEFINED
N 43 IfcDoorTypeEnum DOOR GATE TRAPDOOR
N 3 IfcDoorTypeEnum BOOM_BARRIER TURNSTILE
N 43 IfcDoorTypeEnum USERDEFINED NOTDEFINED
N 43 IfcDoorTypeOperationEnum SINGLE_SWING_LEFT SINGLE_SWING_RIGHT DOUBLE_DOOR_SINGLE_SWING DOUBLE_DOOR_SINGLE_SWING_OPPOSITE_LEFT DOUBLE_DOOR_SINGLE_SWING_OPPOSITE_RIGHT DOUBLE_SWING_LEFT DOUBLE_SWING_RIGHT DOUBLE_DOOR_DOUBLE_SWING SLIDING_TO_LEFT SLIDING_TO_RIGHT DOUBLE_DOOR_SLIDING FOLDING_TO_LEFT FOLDING_TO_RIGHT DOUBLE_DOOR_FOLDING REVOLVING ROLLINGUP SWING_FIXED_LEFT SWING_FIXED_RIGHT USERDEFINED NOTDEFINED
N 43 IfcWindowTypeEnum WINDOW SKYLIGHT LIGHTDOME USERDEFINED NOTDEFINED
N 43 IfcWindowTypePartitioningEnum SINGLE_PANEL DOUBLE_PANEL_VERTICAL DOUBLE_PANEL_HORIZONTAL TRIPLE_PANEL_VERTICAL TRIPLE_PANEL_BOTTOM TRIPLE_PANEL_TOP TRIPLE_PANEL_LEFT TRIPLE_PANEL_RIGHT TRIPLE_PANEL_HORIZONTAL USERDEFINED NOTDEFINED
)";
