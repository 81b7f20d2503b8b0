<Block>
	<blockName>WhenPlayClicked</blockName>
	<position>(100.00, 900.00, 0.00)</position>
	<isVariable>false</isVariable>
	<varName />
	<sections>
		<Section>
			<childBlocks>
				<Block>
					<blockName>Repeat</blockName>
					<position>(130.00, 830.00, 0.00)</position>
					<isVariable>false</isVariable>
					<varName />
					<sections>
						<Section>
							<childBlocks>
								<Block>
									<blockName>SlideForward</blockName>
									<position>(160.00, 750.00, 0.00)</position>
									<isVariable>false</isVariable>
									<varName />
									<sections>
										<Section>
											<childBlocks />
											<inputs>
												<Input>
													<isOperation>false</isOperation>
													<value>1</value>
												</Input>
											</inputs>
										</Section>
									</sections>
								</Block>
								<Block>
									<blockName>Wait</blockName>
									<position>(160.00, 680.00, 0.00)</position>
									<isVariable>false</isVariable>
									<varName />
									<sections>
										<Section>
											<childBlocks />
											<inputs>
												<Input>
													<isOperation>true</isOperation>
													<value />
													<operation>
														<Block>
															<blockName>Sum</blockName>
															<position>(175.00, 665.00, 0.00)</position>
															<isVariable>false</isVariable>
															<varName />
															<sections>
																<Section>
																	<childBlocks />
																	<inputs>
																		<Input>
																			<isOperation>true</isOperation>
																			<value />
																			<operation>
																				<Block>
																					<blockName>Variable</blockName>
																					<position>(190.00, 655.00, 0.00)</position>
																					<isVariable>true</isVariable>
																					<varName>점수</varName>
																					<sections>
																						<Section>
																							<childBlocks />
																							<inputs>
																								<Input>
																									<isOperation>false</isOperation>
																									<value>점수</value>
																								</Input>
																							</inputs>
																						</Section>
																					</sections>
																				</Block>
																			</operation>
																		</Input>
																		<Input>
																			<isOperation>false</isOperation>
																			<value>#2 &lt;x&amp;y&gt;</value>
																		</Input>
																	</inputs>
																</Section>
															</sections>
														</Block>
													</operation>
												</Input>
											</inputs>
										</Section>
									</sections>
								</Block>
							</childBlocks>
							<inputs>
								<Input>
									<isOperation>false</isOperation>
									<value>3</value>
								</Input>
							</inputs>
						</Section>
					</sections>
				</Block>
				<Block>
					<blockName>IfElse</blockName>
					<position>(130.00, 710.00, 0.00)</position>
					<isVariable>false</isVariable>
					<varName />
					<sections>
						<Section>
							<childBlocks>
								<Block>
									<blockName>SetVariable</blockName>
									<position>(160.00, 610.00, 0.00)</position>
									<isVariable>false</isVariable>
									<varName />
									<sections>
										<Section>
											<childBlocks />
											<inputs>
												<Input>
													<isOperation>false</isOperation>
													<value>점수</value>
												</Input>
												<Input>
													<isOperation>false</isOperation>
													<value>10</value>
												</Input>
											</inputs>
										</Section>
									</sections>
								</Block>
							</childBlocks>
							<inputs>
								<Input>
									<isOperation>true</isOperation>
									<value />
									<operation>
										<Block>
											<blockName>Not</blockName>
											<position>(208.00, 695.00, 0.00)</position>
											<isVariable>false</isVariable>
											<varName />
											<sections>
												<Section>
													<childBlocks />
													<inputs>
														<Input>
															<isOperation>true</isOperation>
															<value />
															<operation>
																<Block>
																	<blockName>KeyPressed</blockName>
																	<position>(223.00, 685.00, 0.00)</position>
																	<isVariable>false</isVariable>
																	<varName />
																	<sections>
																		<Section>
																			<childBlocks />
																			<inputs>
																				<Input>
																					<isOperation>false</isOperation>
																					<value>A</value>
																				</Input>
																			</inputs>
																		</Section>
																	</sections>
																</Block>
															</operation>
														</Input>
													</inputs>
												</Section>
											</sections>
										</Block>
									</operation>
								</Input>
							</inputs>
						</Section>
						<Section>
							<childBlocks>
								<Block>
									<blockName>AddVariable</blockName>
									<position>(160.00, 480.00, 0.00)</position>
									<isVariable>false</isVariable>
									<varName />
									<sections>
										<Section>
											<childBlocks />
											<inputs>
												<Input>
													<isOperation>false</isOperation>
													<value>점수</value>
												</Input>
												<Input>
													<isOperation>false</isOperation>
													<value>1</value>
												</Input>
											</inputs>
										</Section>
									</sections>
								</Block>
								<Block>
									<blockName>BreakLoop</blockName>
									<position>(160.00, 410.00, 0.00)</position>
									<isVariable>false</isVariable>
									<varName />
									<sections>
										<Section>
											<childBlocks />
											<inputs />
										</Section>
									</sections>
								</Block>
							</childBlocks>
							<inputs />
						</Section>
					</sections>
				</Block>
			</childBlocks>
			<inputs />
		</Section>
	</sections>
</Block>
#
<Block>
	<blockName>WhenKeyPressed</blockName>
	<position>(600.00, 900.00, 0.00)</position>
	<isVariable>false</isVariable>
	<varName />
	<sections>
		<Section>
			<childBlocks>
				<Block>
					<blockName>ChangeColor</blockName>
					<position>(630.00, 820.00, 0.00)</position>
					<isVariable>false</isVariable>
					<varName />
					<sections>
						<Section>
							<childBlocks />
							<inputs>
								<Input>
									<isOperation>false</isOperation>
									<value>Green</value>
								</Input>
							</inputs>
						</Section>
					</sections>
				</Block>
			</childBlocks>
			<inputs>
				<Input>
					<isOperation>false</isOperation>
					<value>Space</value>
				</Input>
			</inputs>
		</Section>
	</sections>
</Block>
#
<Block>
	<blockName>IfElse</blockName>
	<position>(37.50, -200.00, 0.00)</position>
	<isVariable>false</isVariable>
	<varName />
	<sections>
		<Section>
			<childBlocks />
			<inputs>
				<Input>
					<isOperation>false</isOperation>
					<value />
				</Input>
			</inputs>
		</Section>
		<Section>
			<childBlocks />
			<inputs />
		</Section>
	</sections>
</Block>
#
<Block>
	<blockName>Equal</blockName>
	<position>(75.00, -200.00, 0.00)</position>
	<isVariable>false</isVariable>
	<varName />
	<sections>
		<Section>
			<childBlocks />
			<inputs>
				<Input>
					<isOperation>false</isOperation>
					<value />
				</Input>
				<Input>
					<isOperation>false</isOperation>
					<value>50</value>
				</Input>
			</inputs>
		</Section>
	</sections>
</Block>
#
<Block>
	<blockName>And</blockName>
	<position>(112.50, -200.00, 0.00)</position>
	<isVariable>false</isVariable>
	<varName />
	<sections>
		<Section>
			<childBlocks />
			<inputs>
				<Input>
					<isOperation>false</isOperation>
					<value />
				</Input>
				<Input>
					<isOperation>false</isOperation>
					<value />
				</Input>
			</inputs>
		</Section>
	</sections>
</Block>
#
<Block>
	<blockName>Xor</blockName>
	<position>(150.00, -200.00, 0.00)</position>
	<isVariable>false</isVariable>
	<varName />
	<sections>
		<Section>
			<childBlocks />
			<inputs>
				<Input>
					<isOperation>false</isOperation>
					<value />
				</Input>
				<Input>
					<isOperation>false</isOperation>
					<value />
				</Input>
			</inputs>
		</Section>
	</sections>
</Block>
#
<Block>
	<blockName>JoystickKeyPressed</blockName>
	<position>(187.50, -200.00, 0.00)</position>
	<isVariable>false</isVariable>
	<varName />
	<sections>
		<Section>
			<childBlocks />
			<inputs>
				<Input>
					<isOperation>false</isOperation>
					<value>위</value>
				</Input>
			</inputs>
		</Section>
	</sections>
</Block>
#
<Block>
	<blockName>BiggerThan</blockName>
	<position>(225.00, -200.00, 0.00)</position>
	<isVariable>false</isVariable>
	<varName />
	<sections>
		<Section>
			<childBlocks />
			<inputs>
				<Input>
					<isOperation>false</isOperation>
					<value />
				</Input>
				<Input>
					<isOperation>false</isOperation>
					<value>50</value>
				</Input>
			</inputs>
		</Section>
	</sections>
</Block>
#
<Block>
	<blockName>Wait</blockName>
	<position>(262.50, -200.00, 0.00)</position>
	<isVariable>false</isVariable>
	<varName />
	<sections>
		<Section>
			<childBlocks />
			<inputs>
				<Input>
					<isOperation>false</isOperation>
					<value>1</value>
				</Input>
			</inputs>
		</Section>
	</sections>
</Block>
#
<Block>
	<blockName>Repeat</blockName>
	<position>(300.00, -200.00, 0.00)</position>
	<isVariable>false</isVariable>
	<varName />
	<sections>
		<Section>
			<childBlocks />
			<inputs>
				<Input>
					<isOperation>false</isOperation>
					<value>10</value>
				</Input>
			</inputs>
		</Section>
	</sections>
</Block>
#
<Block>
	<blockName>Multiply</blockName>
	<position>(337.50, -200.00, 0.00)</position>
	<isVariable>false</isVariable>
	<varName />
	<sections>
		<Section>
			<childBlocks />
			<inputs>
				<Input>
					<isOperation>false</isOperation>
					<value />
				</Input>
				<Input>
					<isOperation>false</isOperation>
					<value />
				</Input>
			</inputs>
		</Section>
	</sections>
</Block>
#
<Block>
	<blockName>Division</blockName>
	<position>(375.00, -200.00, 0.00)</position>
	<isVariable>false</isVariable>
	<varName />
	<sections>
		<Section>
			<childBlocks />
			<inputs>
				<Input>
					<isOperation>false</isOperation>
					<value />
				</Input>
				<Input>
					<isOperation>false</isOperation>
					<value />
				</Input>
			</inputs>
		</Section>
	</sections>
</Block>
#
<Block>
	<blockName>Sum</blockName>
	<position>(412.50, -200.00, 0.00)</position>
	<isVariable>false</isVariable>
	<varName />
	<sections>
		<Section>
			<childBlocks />
			<inputs>
				<Input>
					<isOperation>false</isOperation>
					<value />
				</Input>
				<Input>
					<isOperation>false</isOperation>
					<value />
				</Input>
			</inputs>
		</Section>
	</sections>
</Block>
#
<Block>
	<blockName>PlaySound</blockName>
	<position>(450.00, -200.00, 0.00)</position>
	<isVariable>false</isVariable>
	<varName />
	<sections>
		<Section>
			<childBlocks />
			<inputs>
				<Input>
					<isOperation>false</isOperation>
					<value />
				</Input>
			</inputs>
		</Section>
	</sections>
</Block>
#
<Block>
	<blockName>DefaultBlock</blockName>
	<position>(487.50, -200.00, 0.00)</position>
	<isVariable>false</isVariable>
	<varName />
	<sections>
		<Section>
			<childBlocks />
			<inputs />
		</Section>
	</sections>
</Block>
#
<Block>
	<blockName>KeyPressed</blockName>
	<position>(525.00, -200.00, 0.00)</position>
	<isVariable>false</isVariable>
	<varName />
	<sections>
		<Section>
			<childBlocks />
			<inputs>
				<Input>
					<isOperation>false</isOperation>
					<value>A</value>
				</Input>
			</inputs>
		</Section>
	</sections>
</Block>
#
<Block>
	<blockName>Nor</blockName>
	<position>(562.50, -200.00, 0.00)</position>
	<isVariable>false</isVariable>
	<varName />
	<sections>
		<Section>
			<childBlocks />
			<inputs>
				<Input>
					<isOperation>false</isOperation>
					<value />
				</Input>
				<Input>
					<isOperation>false</isOperation>
					<value />
				</Input>
			</inputs>
		</Section>
	</sections>
</Block>
#
<Block>
	<blockName>Number</blockName>
	<position>(600.00, -200.00, 0.00)</position>
	<isVariable>false</isVariable>
	<varName />
	<sections>
		<Section>
			<childBlocks />
			<inputs />
		</Section>
	</sections>
</Block>
#
<Block>
	<blockName>BreakLoop</blockName>
	<position>(637.50, -200.00, 0.00)</position>
	<isVariable>false</isVariable>
	<varName />
	<sections>
		<Section>
			<childBlocks />
			<inputs />
		</Section>
	</sections>
</Block>
#
<Block>
	<blockName>Nand</blockName>
	<position>(675.00, -200.00, 0.00)</position>
	<isVariable>false</isVariable>
	<varName />
	<sections>
		<Section>
			<childBlocks />
			<inputs>
				<Input>
					<isOperation>false</isOperation>
					<value />
				</Input>
				<Input>
					<isOperation>false</isOperation>
					<value />
				</Input>
			</inputs>
		</Section>
	</sections>
</Block>
#
<Block>
	<blockName>Xnor</blockName>
	<position>(712.50, -200.00, 0.00)</position>
	<isVariable>false</isVariable>
	<varName />
	<sections>
		<Section>
			<childBlocks />
			<inputs>
				<Input>
					<isOperation>false</isOperation>
					<value />
				</Input>
				<Input>
					<isOperation>false</isOperation>
					<value />
				</Input>
			</inputs>
		</Section>
	</sections>
</Block>
#
<Block>
	<blockName>Variable</blockName>
	<position>(750.00, -200.00, 0.00)</position>
	<isVariable>true</isVariable>
	<varName>변수</varName>
	<sections>
		<Section>
			<childBlocks />
			<inputs>
				<Input>
					<isOperation>false</isOperation>
					<value>변수</value>
				</Input>
			</inputs>
		</Section>
	</sections>
</Block>
#
<Block>
	<blockName>Not</blockName>
	<position>(787.50, -200.00, 0.00)</position>
	<isVariable>false</isVariable>
	<varName />
	<sections>
		<Section>
			<childBlocks />
			<inputs>
				<Input>
					<isOperation>false</isOperation>
					<value />
				</Input>
			</inputs>
		</Section>
	</sections>
</Block>
#
<Block>
	<blockName>RepeatForever</blockName>
	<position>(825.00, -200.00, 0.00)</position>
	<isVariable>false</isVariable>
	<varName />
	<sections>
		<Section>
			<childBlocks />
			<inputs />
		</Section>
	</sections>
</Block>
#
<Block>
	<blockName>SetVariable</blockName>
	<position>(862.50, -200.00, 0.00)</position>
	<isVariable>false</isVariable>
	<varName />
	<sections>
		<Section>
			<childBlocks />
			<inputs>
				<Input>
					<isOperation>false</isOperation>
					<value />
				</Input>
				<Input>
					<isOperation>false</isOperation>
					<value>0</value>
				</Input>
			</inputs>
		</Section>
	</sections>
</Block>
#
<Block>
	<blockName>WhenJoystickKeyPressed</blockName>
	<position>(900.00, -200.00, 0.00)</position>
	<isVariable>false</isVariable>
	<varName />
	<sections>
		<Section>
			<childBlocks />
			<inputs>
				<Input>
					<isOperation>false</isOperation>
					<value>위</value>
				</Input>
			</inputs>
		</Section>
	</sections>
</Block>
#
<Block>
	<blockName>WhenKeyPressed</blockName>
	<position>(937.50, -200.00, 0.00)</position>
	<isVariable>false</isVariable>
	<varName />
	<sections>
		<Section>
			<childBlocks />
			<inputs>
				<Input>
					<isOperation>false</isOperation>
					<value>A</value>
				</Input>
			</inputs>
		</Section>
	</sections>
</Block>
#
<Block>
	<blockName>Minus</blockName>
	<position>(975.00, -200.00, 0.00)</position>
	<isVariable>false</isVariable>
	<varName />
	<sections>
		<Section>
			<childBlocks />
			<inputs>
				<Input>
					<isOperation>false</isOperation>
					<value />
				</Input>
				<Input>
					<isOperation>false</isOperation>
					<value />
				</Input>
			</inputs>
		</Section>
	</sections>
</Block>
#
<Block>
	<blockName>WhenPlayClicked</blockName>
	<position>(1012.50, -200.00, 0.00)</position>
	<isVariable>false</isVariable>
	<varName />
	<sections>
		<Section>
			<childBlocks />
			<inputs />
		</Section>
	</sections>
</Block>
#
<Block>
	<blockName>Random</blockName>
	<position>(1050.00, -200.00, 0.00)</position>
	<isVariable>false</isVariable>
	<varName />
	<sections>
		<Section>
			<childBlocks />
			<inputs>
				<Input>
					<isOperation>false</isOperation>
					<value>1</value>
				</Input>
				<Input>
					<isOperation>false</isOperation>
					<value>10</value>
				</Input>
			</inputs>
		</Section>
	</sections>
</Block>
#
<Block>
	<blockName>AddVariable</blockName>
	<position>(1087.50, -200.00, 0.00)</position>
	<isVariable>false</isVariable>
	<varName />
	<sections>
		<Section>
			<childBlocks />
			<inputs>
				<Input>
					<isOperation>false</isOperation>
					<value />
				</Input>
				<Input>
					<isOperation>false</isOperation>
					<value>1</value>
				</Input>
			</inputs>
		</Section>
	</sections>
</Block>
#
<Block>
	<blockName>RotateAxis</blockName>
	<position>(1125.00, -200.00, 0.00)</position>
	<isVariable>false</isVariable>
	<varName />
	<sections>
		<Section>
			<childBlocks />
			<inputs>
				<Input>
					<isOperation>false</isOperation>
					<value>Y axis</value>
				</Input>
				<Input>
					<isOperation>false</isOperation>
					<value>90</value>
				</Input>
			</inputs>
		</Section>
	</sections>
</Block>
#
<Block>
	<blockName>Or</blockName>
	<position>(1162.50, -200.00, 0.00)</position>
	<isVariable>false</isVariable>
	<varName />
	<sections>
		<Section>
			<childBlocks />
			<inputs>
				<Input>
					<isOperation>false</isOperation>
					<value />
				</Input>
				<Input>
					<isOperation>false</isOperation>
					<value />
				</Input>
			</inputs>
		</Section>
	</sections>
</Block>
#
<Block>
	<blockName>RepeatUntil</blockName>
	<position>(1200.00, -200.00, 0.00)</position>
	<isVariable>false</isVariable>
	<varName />
	<sections>
		<Section>
			<childBlocks />
			<inputs>
				<Input>
					<isOperation>false</isOperation>
					<value />
				</Input>
			</inputs>
		</Section>
	</sections>
</Block>
#
<Block>
	<blockName>If</blockName>
	<position>(1237.50, -200.00, 0.00)</position>
	<isVariable>false</isVariable>
	<varName />
	<sections>
		<Section>
			<childBlocks />
			<inputs>
				<Input>
					<isOperation>false</isOperation>
					<value />
				</Input>
			</inputs>
		</Section>
	</sections>
</Block>
#
<Block>
	<blockName>SlideForward</blockName>
	<position>(1275.00, -200.00, 0.00)</position>
	<isVariable>false</isVariable>
	<varName />
	<sections>
		<Section>
			<childBlocks />
			<inputs>
				<Input>
					<isOperation>false</isOperation>
					<value>1</value>
				</Input>
			</inputs>
		</Section>
	</sections>
</Block>
#
<Block>
	<blockName>TranslateToPosition</blockName>
	<position>(1312.50, -200.00, 0.00)</position>
	<isVariable>false</isVariable>
	<varName />
	<sections>
		<Section>
			<childBlocks />
			<inputs>
				<Input>
					<isOperation>false</isOperation>
					<value>0</value>
				</Input>
				<Input>
					<isOperation>false</isOperation>
					<value>0</value>
				</Input>
				<Input>
					<isOperation>false</isOperation>
					<value>0</value>
				</Input>
			</inputs>
		</Section>
	</sections>
</Block>
#
<Block>
	<blockName>ChangeColor</blockName>
	<position>(1350.00, -200.00, 0.00)</position>
	<isVariable>false</isVariable>
	<varName />
	<sections>
		<Section>
			<childBlocks />
			<inputs>
				<Input>
					<isOperation>false</isOperation>
					<value>Red</value>
				</Input>
			</inputs>
		</Section>
	</sections>
</Block>
#
