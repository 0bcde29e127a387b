<?xml version="1.0" encoding="UTF-8"?>
<tileset version="1.8" name="obstacles" tilewidth="210" tileheight="280" tilecount="19" columns="0" objectalignment="topleft">
 <grid orientation="orthogonal" width="1" height="1"/>
 <tile id="0">
  <image width="64" height="60" source="buildingKiosk.png"/>
 </tile>
 <tile id="1">
  <image width="44" height="84" source="buildingBooth.png"/>
 </tile>
 <tile id="2">
  <image width="90" height="76" source="buildingCottage.png"/>
 </tile>
 <tile id="3">
  <image width="140" height="70" source="buildingDiner.png"/>
 </tile>
 <tile id="4">
  <image width="110" height="100" source="buildingBakery.png"/>
 </tile>
 <tile id="5">
  <image width="170" height="86" source="buildingWorkshop.png"/>
 </tile>
 <tile id="6">
  <image width="180" height="120" source="buildingCinema.png"/>
 </tile>
 <tile id="7">
  <image width="96" height="130" source="buildingHouse.png"/>
 </tile>
 <tile id="8">
  <image width="150" height="140" source="buildingBank.png"/>
 </tile>
 <tile id="9">
  <image width="120" height="160" source="buildingFireStation.png"/>
 </tile>
 <tile id="10">
  <image width="110" height="190" source="buildingFlats.png"/>
 </tile>
 <tile id="11">
  <image width="64" height="200" source="buildingClockTower.png"/>
 </tile>
 <tile id="12">
  <image width="124" height="220" source="buildingHotel.png"/>
 </tile>
 <tile id="13">
  <image width="70" height="240" source="buildingLighthouse.png"/>
 </tile>
 <tile id="14">
  <image width="100" height="250" source="buildingOffice.png"/>
 </tile>
 <tile id="15">
  <image width="84" height="280" source="buildingTower.png"/>
 </tile>
 <tile id="16">
  <image width="150" height="70" source="car_0001.png"/>
 </tile>
 <tile id="17">
  <image width="210" height="100" source="helicopter_0001.png"/>
 </tile>
 <tile id="18">
  <image width="170" height="170" source="alasin_0001.png"/>
 </tile>
</tileset>
